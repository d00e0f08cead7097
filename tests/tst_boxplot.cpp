#include <QtTest>

class TstBoxplot : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TstBoxplot)
#include "tst_boxplot.moc"
