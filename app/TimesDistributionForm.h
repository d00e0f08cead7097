#pragma once
class QDialog;
struct TimesDistributionForm { void setupForm(QDialog *) {} };
