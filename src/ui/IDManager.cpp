#include "ui/IDManager.h"

#include "core/tables/ErrorList.h"
#include "core/tables/MessageTable.h"
#include "core/tables/TableReader.h"
#include "engine/Engine.h"

namespace {

constexpr std::string_view RootName = "UI Root (2D)";

// The labels need their texts before the login has loaded the message table.
const MessageTable& Captions() {
    static const MessageTable captions = [] {
        MessageTable table;
        TableReader reader;
        table.Append(reader, ErrorList::FileName);
        return table;
    }();
    return captions;
}

}  // namespace

void WidgetID::Describe(Schema<WidgetID>& schema) {
    schema.FIELD(m_ID);
}

void WidgetID::ShowCaption() {
    Label* label = GetNode().Get<Label>();
    if (!label || m_ID < ErrorList::FirstCaption) return;
    const LocalText* caption = Captions().Find(m_ID);
    caption ? label->SetText(caption->Get()) : Scene::Current().ReportMissing(Format("caption {0}", m_ID));
}

namespace IDManager {
namespace {

// The root that the list was filled from. It turns null with its scene, so a new scene fills the list anew.
Handle<Node> m_Init;
std::map<int, Handle<Node>> m_IDList;

}  // namespace

void Init() {
    if (m_Init) return;
    m_IDList.clear();
    Scene::Current().Root().Walk([](Node& node) {
        if (!m_Init && node.IsActive() && node.Name() == RootName) m_Init = &node;
    });
    if (!m_Init) return;

    for (const WidgetID* id : m_Init->GetAllBelow<WidgetID>()) {
        if (id->m_ID == WidgetID::Unregistered) continue;
        Node& node = id->GetNode();
        m_IDList.emplace(id->m_ID, &node);
        // The engine finds a toggle's two faces and an input's hint by their names.
        const bool isNameInUse = node.Name() == "On" || node.Name() == "Off" || node.Name() == "Placeholder";
        if (!isNameInUse) node.SetName(Format("{0}  {1}", node.Name(), id->m_ID));
    }
}

Node* FindNode(int index) {
    const auto found = m_IDList.find(index);
    return found == m_IDList.end() ? nullptr : found->second.Get();
}

void SetButtonEvent(int index, Behaviour& target, std::string_view functionName) {
    Button* button = FindInID<Button>(index);
    if (!button) return;
    const std::string name = Format("{0}.{1}", target.Class()->name, functionName);
    const ClassInfo::Handler* handler = target.Class()->FindHandler(functionName);
    if (!handler) return Scene::Current().ReportMissing("handler " + name);

    button->Clicked().Connect(name, [owner = Handle(&target), call = handler->call] {
        if (owner) call(*owner, 0);
    });
}

void ClearSubObj(Node& root) {
    for (const auto& child : root.Children()) {
        child->SetActive(false);
        child->Destroy();
    }
}

}  // namespace IDManager
