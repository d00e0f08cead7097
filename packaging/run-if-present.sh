#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 Vantrel
# Runs a validator that may not be installed; ctest counts exit code 77 as
# a skipped test.
#   run-if-present.sh TOOL [ARGUMENT...]
if ! command -v "$1" >/dev/null 2>&1; then
    echo "$1 is not installed: skipped"
    exit 77
fi
exec "$@"
