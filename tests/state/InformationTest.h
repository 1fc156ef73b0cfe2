/*
 * Declares the Qt Test slots that check the driver information lines against scripted cards.
 */
#pragma once

#include <QObject>

class InformationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionText_data();
    void versionText();
    void linesPerCard_data();
    void linesPerCard();
    void failingCardShowsEmptyFields();
    void textWithoutNulStaysInItsRoom();
};
