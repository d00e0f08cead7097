#include <QtTest>

class TstExport : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TstExport)
#include "tst_export.moc"
