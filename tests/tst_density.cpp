#include <QtTest>

class TstDensity : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TstDensity)
#include "tst_density.moc"
