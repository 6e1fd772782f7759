/*
 * Small behaviours that adjust the nodes they sit on or hold: their lift, lifetime, text or
 * position.
 */
#include "ui/DisplayHelpers.h"

void CharSortOrderController::Describe(Schema<CharSortOrderController>& schema) {
    schema.FIELD(m_CurSortOrder);
}

void CharSortOrderController::UpdateSortOrder() {
    constexpr int clearance = 3;
    for (Model* model : GetNode().GetAllBelow<Model>()) {
        // Adds to the lift that each model has, so their order among themselves stays: with
        // m_CurSortOrder 10, lifts 0 and 2 become 13 and 15.
        model->GetNode().SetLift(model->GetNode().Lift() + m_CurSortOrder + clearance);
    }
}

void EffectSortOrderController::Describe(Schema<EffectSortOrderController>& schema) {
    schema.FIELD(m_CurSortOrder);
}

void EffectSortOrderController::UpdateSortOrder() {
    for (Model* model : GetNode().GetAllBelow<Model>()) model->GetNode().SetLift(m_CurSortOrder);
}

void AutoDestory::Describe(Schema<AutoDestory>& schema) {
    schema.FIELD(m_MaxLifeTime);
}

void AutoDestory::Start() {
    Invoke(m_MaxLifeTime, [this] { GetNode().Destroy(); });
}

void FPSSHOW::Describe(Schema<FPSSHOW>& schema) {
    schema.FIELD(m_Text);
}

void FPSSHOW::Update() {
    m_Text->SetText(Format("{0:N0} FPS", 1 / Time::SmoothDelta()));
}

void RemoveSampleObjects::Describe(Schema<RemoveSampleObjects>& schema) {
    schema.FIELD(m_SampleObjects);
}

void RemoveSampleObjects::Start() {
    // The list is emptied before the nodes go, so it keeps no pointers to them.
    for (Node* sample : std::exchange(m_SampleObjects, {})) sample->Destroy();
}

void Parallax::Describe(Schema<Parallax>& schema) {
    schema.FIELD(m_Follow);
}

void Parallax::Update() {
    // With m_Follow 0.25 and a rest of 0, a parent at 8 puts the node at -2.
    GetNode().SetX(m_RestX - GetNode().Parent()->WorldPosition().x * m_Follow);
}
