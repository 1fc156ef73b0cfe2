#pragma once

#include <QObject>

// Finding the components that show the record's fields in the window definition.
class PanelComponentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aComponentMissingStopsTheProgram_data();
    void aComponentMissingStopsTheProgram();
};
