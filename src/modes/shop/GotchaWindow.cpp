/*
 * Sells pet card draws for jewels. ClickGotcha takes the price, has GetPetCard roll a grade, add a
 * card of that grade and open the result window, and then schedules itself again while that
 * window's repeat is on. The rolled grade is kept in a member because it also sets the pause
 * before the next draw.
 */
#include "modes/shop/GotchaWindow.h"

#include "core/Game.h"
#include "core/progress/ACVWindow.h"
#include "modes/shop/GotchaResultWindow.h"

namespace {

struct Chance {
    int oneIn;
    int grade;
};

// Tried in order. The layouts' <DrawOdds> tells the player what they come to.
constexpr Chance Chances[] = {{80, 4}, {40, 4}, {20, 3}, {10, 2}};
constexpr int CommonGrade = 1;
constexpr int LowestSavedGrade = 3;
constexpr float PausePerGrade = 0.5f;

}  // namespace

void GotchaWindow::Describe(Schema<GotchaWindow>& schema) {
    schema.FIELD(m_MainPanel).HANDLER(OpenWindow).HANDLER(CloseWindow).HANDLER(ClickGotcha);
}

int GotchaWindow::RollGrade() {
    for (const auto [oneIn, grade] : Chances) {
        // An entry is tried only when those before it have missed. Grade 4 comes from 1/80 plus
        // 79/80 of 1/40, about 3.7%, and grade 3 from 1/20 of the remaining 96.3%, about 4.8%.
        if (Random::Below(oneIn) == 0) return grade;
    }
    return CommonGrade;
}

void GotchaWindow::OpenWindow() {
    ShowWindow(*this);
}

void GotchaWindow::CloseWindow() {
    HideWindow(*this);
}

void GotchaWindow::ClickGotcha() {
    if (Main::m_UserData->m_HaveJewel < Price) return ShowNotice(Text::NotEnoughJewels);
    Main::m_UserData->AddJewel(-Price);
    GetPetCard();
    ACVWindow::AddACVCnt(Achievement::PetCardDraws, 1);

    if (!Main::m_GotchaResultWindow->IsRepeating()) return;
    // Turning the repeat off and on again must not leave two of them running.
    CancelPendingDraw();
    // Better grades stay on screen longer: grade 1 waits 0.5 seconds and grade 4 waits 2. The next
    // call checks the balance again, so the repeat ends once the jewels fall below the price.
    Invoke(static_cast<float>(m_iGetCardGrade) * PausePerGrade, [this] { ClickGotcha(); });
}

void GotchaWindow::GetPetCard() {
    m_iGetCardGrade = RollGrade();
    const std::vector<PetTable*> pets =
        Main::m_GameTableManager->m_PET.Where([this](const PetTable& pet) { return pet.m_iGrade == m_iGetCardGrade; });
    if (pets.empty()) return Log::Error("The pet table has no pet of grade {0}", m_iGetCardGrade);

    const int drawn = pets[Random::Below(static_cast<int>(pets.size()))]->m_Index;
    Main::m_UserData->AddPetCard(drawn);
    Main::m_GotchaResultWindow->OpenWindow(drawn);
    if (m_iGetCardGrade >= LowestSavedGrade) Main::m_UserData->SaveData();
}
