#pragma once

#include <QObject>

class StartUpTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheCardBeforeAnythingElse();
    void showsTheCardClampedWhileTheRecordKeepsIt();
    void appendsInformationAfterTheDefinitionLines();
    void switchReadingTwoEndsBeforeTheWindow();
};
