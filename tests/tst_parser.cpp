#include <QtTest>

class TstParser : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TstParser)
#include "tst_parser.moc"
