#include <QtTest>

class TstStats : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TstStats)
#include "tst_stats.moc"
