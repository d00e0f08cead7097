/*
 * Starts Qt Test without a GUI on a class with no slots.
 */
#include <QtTest>

class TstDialog : public QObject
{
    Q_OBJECT
};

QTEST_GUILESS_MAIN(TstDialog)
#include "tst_dialog.moc"
