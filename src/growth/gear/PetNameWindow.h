/*
 * Declares a window that shares the angel's record with its other holders instead of working on a
 * copy.
 */
#pragma once

#include "growth/gear/GearWindow.h"

// Names an angel, free of charge.
class PetNameWindow : public GearWindow {
public:
    static void Describe(Schema<PetNameWindow>& schema);

    void OpenWindow(std::shared_ptr<AngelData> angel);
    void CloseWindow() override;
    void ClickSendMessage();

private:
    // Null until the first OpenWindow, which has to come before a send.
    std::shared_ptr<AngelData> m_AngelData;

    TextInput* m_MessageInputLabel = nullptr;
};
