/*
 * Fills the parts that the windows about a single pet have in common, and keeps a pointer to the
 * table entry so that derived windows go on reading and changing that same pet.
 */
#include "growth/pets/PetWindow.h"

#include "core/Game.h"

void PetWindow::Describe(Schema<PetWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_ModelingRoot).FIELD(m_IconSprite).FIELD(m_PetElementSprite);
    schema.FIELD(m_PetGradeSprite).FIELD(m_PetNameLabel).HANDLER(CloseWindow);
}

void PetWindow::CloseWindow() {
    HideWindow(*this);
}

void PetWindow::Show_Pet(PetTable& pet) {
    m_pPET = &pet;
    m_IconSprite->SetSprite(pet.m_FaceSpriteFileName);
    m_PetElementSprite->SetSprite(CommonFuctions::GetElementSpriteFileName(pet.m_iElementType));
    m_PetGradeSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(pet.m_iGrade));
    m_PetNameLabel->SetText(pet.m_Name.Get());
    PlaceModel(*m_ModelingRoot, pet.m_ModelingFileName);
}
