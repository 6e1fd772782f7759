/*
 * Shows one angel in detail, and lets the player choose it, send it away, name it or dismantle it.
 * Levels and points are the work of the EnchantWindow base, which calls ShowEffects for the rest.
 * The choice is kept in the user data as an id, and both ways of changing it end in
 * ApplyChoiceOfAngel.
 */
#include "battle/MyStat.h"
#include "core/Game.h"
#include "growth/gear/DestoryResultWindow.h"
#include "growth/gear/EnchantWindow.h"
#include "growth/gear/GearRules.h"
#include "growth/gear/InvenWindow.h"
#include "growth/gear/PetNameWindow.h"
#include "lobby/field/LobbyCharManager.h"

namespace {

void ApplyChoiceOfAngel() {
    Gear::ResetPartyStats();
    for (MyStat* stat : Main::m_MyStat) stat->ResetHP();
    Main::m_LobbyCharManager->InitMyCharData();
}

}  // namespace

void AngelEnchantWindow::Describe(Schema<AngelEnchantWindow>& schema) {
    schema.Include<EnchantWindow>().FIELD(m_EffectLabel).FIELD(m_PercentLabel).FIELD(m_PetNameLabel);
    schema.FIELD(m_UnnamedNote).FIELD(m_ChooseBtnObj);
    schema.HANDLER(ClickMasterPet).HANDLER(ClickChangeBtn).HANDLER(ClickChangeNickName).HANDLER(ClickDisBtn);
}

// While the window is visible a further call is ignored, so the angel cannot change under it. Open
// shows the change button just when the angel is chosen, so that button and the choose button are
// never offered together.
void AngelEnchantWindow::OpenWindow(ItemPtr angel) {
    if (m_isVisible) return;
    const bool isChosen = Gear::IsPlaced<AngelKind>(angel->m_id);
    m_ChooseBtnObj->SetActive(!isChosen);
    Open(std::move(angel), isChosen);
}

void AngelEnchantWindow::CloseWindow() {
    if (!m_isVisible) return;
    HideWindow(*this);
    Main::m_AngelInvenWindow->RefreshRows();
}

void AngelEnchantWindow::ShowEffects() {
    m_EffectLabel->SetText(AngelKind::EffectText(*m_Item));
    m_PercentLabel->SetText(Gear::QualityText(*m_Item));
    m_PetNameLabel->SetText(m_Item->m_AngelName);
    m_UnnamedNote->SetActive(m_Item->m_AngelName.empty());
}

// The new id is stored before CloseWindow, because closing makes the inventory refresh its rows.
void AngelEnchantWindow::ClickMasterPet() {
    Main::m_UserData->m_CurSelectedAngelIndex = m_Item->m_id;
    Main::m_UserData->m_CurSelectedAngelName = m_Item->m_AngelName;
    ShowNotice(Text::AngelChosen);
    ApplyChoiceOfAngel();
    CloseWindow();
    Main::m_UserData->SaveData();
}

void AngelEnchantWindow::ClickChangeBtn() {
    Main::m_UserData->m_CurSelectedAngelIndex = UserData::None;
    CloseWindow();
    Main::m_LobbyCharManager->DismissMyAngel();
    ApplyChoiceOfAngel();
}

void AngelEnchantWindow::ClickChangeNickName() {
    Main::m_PetNameWindow->OpenWindow(m_Item);
}

// The refusal comes before CloseWindow, so the window stays open behind the notice.
void AngelEnchantWindow::ClickDisBtn() {
    if (Gear::IsPlaced<AngelKind>(m_Item->m_id)) return ShowNotice(Text::CannotDismantleChosenAngel);
    CloseWindow();
    Main::m_DestoryAngelResultWindow->OpenWindow(m_Item);
}
