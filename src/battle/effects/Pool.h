#pragma once

#include <algorithm>
#include <vector>

#include "engine/Engine.h"

// A short-lived object that is used again and again. It is busy, and shown, from Enable until Disable.
class Pooled : public Behaviour {
public:
    virtual void Enable() {
        m_Enable = true;
        SetActive(true);
    }

    // Also stops whatever it was doing.
    void Disable() {
        m_Enable = false;
        SetActive(false);
        CancelTweens(GetNode());
    }

    bool m_Enable = false;
};

// Keeps objects of one kind under a root. It makes a new one when all are busy, and never shrinks.
template <class Kind>
class Pool : public Behaviour {
public:
    static void Describe(Schema<Pool>& schema) { schema.FIELD(m_ShowRoot).FIELD(m_Template); }

    const std::vector<Kind*>& Members() const { return m_Members; }

protected:
    Kind& TakeFree() {
        const auto free = std::ranges::find(m_Members, false, &Pooled::m_Enable);
        Kind* taken =
            free != m_Members.end() ? *free : m_Members.emplace_back(&m_Template->Instantiate<Kind>(*m_ShowRoot));
        taken->Enable();
        return *taken;
    }

    Node* m_ShowRoot = nullptr;

private:
    Prefab* m_Template = nullptr;
    std::vector<Kind*> m_Members;
};
