/*
 * Edits the name of one owned angel. Opening copies the current name into the input, and a send
 * writes the text back to the shared record, so whoever else holds that record sees the new name.
 * The enchant window is redrawn on closing, if it is showing.
 */
#include "growth/gear/PetNameWindow.h"

#include "core/Game.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearRules.h"
#include "lobby/field/LobbyCharManager.h"

void PetNameWindow::Describe(Schema<PetNameWindow>& schema) {
    schema.Include<GearWindow>().FIELD(m_MessageInputLabel).HANDLER(ClickSendMessage);
}

void PetNameWindow::OpenWindow(std::shared_ptr<AngelData> angel) {
    if (m_isVisible) return;
    m_AngelData = std::move(angel);
    m_MessageInputLabel->SetText(m_AngelData->m_AngelName);
    ShowWindow(*this);
}

void PetNameWindow::CloseWindow() {
    if (!m_isVisible) return;
    HideWindow(*this);
    if (Main::m_AngelEnchantWindow->m_isVisible) Main::m_AngelEnchantWindow->UpdateWindow();
}

void PetNameWindow::ClickSendMessage() {
    const std::string name = m_MessageInputLabel->Text();
    // Refused text stays in the input, and the angel keeps its old name.
    if (BreaksSaves(name)) return ShowNotice(Text::ForbiddenCharacter);

    m_AngelData->m_AngelName = name;
    // The user data holds its own copy of the placed angel's name and the lobby shows it too, so
    // both must follow the rename.
    if (Gear::IsPlaced<AngelKind>(m_AngelData->m_id)) {
        Main::m_UserData->m_CurSelectedAngelName = name;
        Main::m_LobbyCharManager->RenameMyAngel(name);
    }
    ShowNotice(Text::AngelRenamed);
}
