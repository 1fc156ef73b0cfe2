#pragma once

#include <QObject>

class RecordingDriver;

// The four mixer procedures against the recording driver: which driver calls
// they make, with which arguments, and what they make of the answers.
class TestMixerAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void accessMakesOneLookupAndOneCall_data();
    void accessMakesOneLookupAndOneCall();
    void twoAccessesMakeFourCalls();
    void longNameIsCutAtTheDriversLimit();
    void switchReadingNeitherOffNorOnEndsTheProgram_data();
    void switchReadingNeitherOffNorOnEndsTheProgram();

private:
    RecordingDriver *m_driver = nullptr;
};
