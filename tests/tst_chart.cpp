#include <QtTest>

class TstChart : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TstChart)
#include "tst_chart.moc"
