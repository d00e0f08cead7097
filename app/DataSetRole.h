// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Vantrel

#pragma once

// Which data set a load replaces: the foreground ("Paste data") or the
// background ("Paste 2nd Data").
enum class DataSetRole { Main, Second };
