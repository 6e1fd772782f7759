/*
 * Gives the gear windows a common base with a panel, a visible flag and a close handler, and adds
 * a popup headed by one item. The popup lists its widgets under the names that its kind supplies,
 * so one class fits the layouts of all three.
 */
#pragma once

#include "core/CommonFuctions.h"
#include "engine/Engine.h"
#include "growth/gear/GearKinds.h"
#include "ui/Window.h"

// What every window about weapons, equipment or angels has.
class GearWindow : public Behaviour {
public:
    static void Describe(Schema<GearWindow>& schema) { schema.FIELD(m_MainPanel).HANDLER(CloseWindow); }

    // Virtual because the inventories close their detail window as well.
    virtual void CloseWindow() { HideWindow(*this); }

    // Derived windows test this to ignore a repeated open or close.
    bool m_isVisible = false;
    Node* m_MainPanel = nullptr;
};

// A popup that is headed by one item's name, icon and grade.
template <class Kind>
class GearPopup : public GearWindow {
public:
    static void Describe(Schema<GearPopup>& schema) {
        schema.template Include<GearWindow>().FIELD_NAMED(Kind::Fields.name, m_NameLabel);
        schema.FIELD_NAMED(Kind::Fields.grade, m_TileSprite).FIELD_NAMED(Kind::Fields.face, m_FaceSprite);
    }

protected:
    void ShowHeading(const typename Kind::Row& row) {
        m_NameLabel->SetText(row.ItemName.Get());
        m_TileSprite->SetSprite(CommonFuctions::GetGradeSpriteFileName(row.m_iGrade));
        m_FaceSprite->SetSprite(row.IconFileName);
    }

private:
    Label* m_NameLabel = nullptr;
    Sprite* m_TileSprite = nullptr;
    Sprite* m_FaceSprite = nullptr;
};
