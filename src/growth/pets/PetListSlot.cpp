/*
 * Fills a pet's card and the line of a single passive, and holds the rules about cards and choice
 * that the pet windows share. A card shows face, element and grade for any pet; one with isInven
 * set also shows rank tint, choice and card progress, and opens the detail window when pressed.
 * Nothing here follows the table by itself, so SetData has to be called again after a change.
 */
#include "growth/pets/PetListSlot.h"

#include "core/Game.h"
#include "growth/pets/PetInfoWindow.h"

namespace {

constexpr Color NotSummonedTint{0.5f, 0.5f, 0.5f};

}  // namespace

bool HasCardsForNextRank(const PetTable& pet) {
    return pet.m_HaveCardCnt >= CommonFuctions::GetPetNeedCardCnt(pet.m_CurRank);
}

bool IsChosenPet(const PetTable& pet) {
    const int element = pet.m_iElementType;
    // The range is tested before the lookup, so a pet whose element has no place in the party
    // counts as not chosen.
    return element >= 0 && element < PartySize && Main::m_UserData->m_SelectedPetIndex[element] == pet.m_Index;
}

void ShowCardProgress(const PetTable& pet, ProgressBar& gauge, Label& label) {
    const int needed = CommonFuctions::GetPetNeedCardCnt(pet.m_CurRank);
    label.SetText(Format("{0}/{1}", pet.m_HaveCardCnt, needed));
    // Both sides are cast because an integer division would stay at 0 until the cards suffice; 3
    // of 4 cards give 0.75.
    gauge.SetValue(static_cast<float>(pet.m_HaveCardCnt) / static_cast<float>(needed));
}

void PetListSlot::Describe(Schema<PetListSlot>& schema) {
    schema.FIELD(isInven).FIELD(m_PetFaceSprite).FIELD(m_PetElementSprite).FIELD(m_PetGradeSprite);
    // A layout may leave these out, but one with isInven set needs the mark, the gauge and the
    // count label, which SetData then uses without a check.
    schema.OPTIONAL_FIELD(m_UseMarkObj).OPTIONAL_FIELD(m_CurCardGauge).OPTIONAL_FIELD(m_CurCardCntLabel);
    schema.OPTIONAL_FIELD(m_UpObj).HANDLER(ClickBtn);
}

void PetListSlot::SetData(PetTable* pet) {
    if (!pet) return;
    m_pPET = pet;
    m_PetFaceSprite->SetSprite(pet->m_FaceSpriteFileName);
    m_PetElementSprite->SetSprite(CommonFuctions::GetElementPetFrameFileName(pet->m_iElementType));
    m_PetGradeSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(pet->m_iGrade));
    if (m_UpObj) m_UpObj->SetActive(HasCardsForNextRank(*pet));
    if (!isInven) return;

    // The tint is set in both cases, so a card that was dimmed recovers once its pet is summoned.
    const Color tint = pet->m_CurRank > 0 ? Color{} : NotSummonedTint;
    m_PetFaceSprite->SetColor(tint);
    m_PetGradeSprite->SetColor(tint);
    m_UseMarkObj->SetActive(IsChosenPet(*pet));
    ShowCardProgress(*pet, *m_CurCardGauge, *m_CurCardCntLabel);
}

void PetListSlot::ClickBtn() {
    if (isInven && m_pPET) Main::m_PetInfoWindow->OpenWindow(m_pPET);
}

void PassiveSlot::Describe(Schema<PassiveSlot>& schema) {
    schema.FIELD(m_PassiveIcon).FIELD(m_Name).FIELD(m_LockObj).FIELD(m_LockLevelLabel);
}

void PassiveSlot::SetData(const PetTable* pet, int passivePosition, int rank, int slot) {
    const PassiveTable* passive = Main::m_GameTableManager->Find_PSV_Table(passivePosition);
    // The grade is checked because it indexes m_GradeValue below. A line without a known passive
    // is hidden as a whole.
    const bool isKnown = passive && pet && pet->m_iGrade >= 1 && pet->m_iGrade <= PetTable::GradeCount;
    SetActive(isKnown);
    if (!isKnown) return;

    // Slot 2 opens at rank 3, so it is still locked at rank 2. The popup for a new passive passes
    // slot 0, which is open for any summoned pet.
    const int openingRank = slot + 1;
    const float value = passive->m_GradeValue[pet->m_iGrade - 1];
    m_PassiveIcon->SetSprite(passive->m_IconFileName);
    m_Name->SetText(ErrorList::Message(Text::FirstPassive + passivePosition, value));
    m_LockObj->SetActive(rank < openingRank);
    m_LockLevelLabel->SetText(ErrorList::Message(Text::PassiveOpensAtRank, openingRank));
}
