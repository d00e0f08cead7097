#include <QtTest>

class TstCurvepath : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TstCurvepath)
#include "tst_curvepath.moc"
