#pragma once
#include <QDialog>
class TimesDistributionDialog : public QDialog { Q_OBJECT public: using QDialog::QDialog; };
