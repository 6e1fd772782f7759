#pragma once

#include "engine/Engine.h"

// An item's icon on the tile of its grade: the layouts' <WeaponIcon>, <EquipIcon> and <AngelIcon>. It takes no touches.
class GearSlot : public Behaviour {
public:
    static void Describe(Schema<GearSlot>& schema);

protected:
    // Null shows nothing.
    void Show(const auto* row) { row ? Show(row->IconFileName, row->m_iGrade) : Show("", 0); }

private:
    void Show(std::string_view icon, int grade);

    Sprite* m_IconSprite = nullptr;
    Sprite* m_GradeSprite = nullptr;
};

class WeaponSlot : public GearSlot {
public:
    void SetData(int tablePosition);
};

class EquipSlot : public GearSlot {
public:
    void SetData(int tablePosition);
};

class AngelSlot : public GearSlot {
public:
    void SetData(int tablePosition);
};
