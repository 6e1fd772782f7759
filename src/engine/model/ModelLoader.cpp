/*
 * Turns a model's XML files into a ModelData, checking them on the way, and keeps finished models
 * for the rest of the run. ReadFile first gathers rigs, clips and states by name, the base file
 * before the one that is like it; then Load resolves each state into a figure, tracks and the
 * index of its next state. Nodes and views point into the documents in m_Files, so names that go
 * into the result are copied. Errors do not stop the work: Fail notes the first in m_Error, and
 * Load gives a model only when there is none.
 */
#include <list>
#include <map>
#include <mutex>
#include <pugixml.hpp>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/model/Animator.h"
#include "engine/model/ModelData.h"

namespace {

using Node = pugi::xml_node;
using Names = std::initializer_list<std::string_view>;

// Indexed by ModelData::Channel, as NeutralPose is, so a new channel needs its entry at the same
// place in both.
constexpr std::array<const char*, ModelData::ChannelCount> ChannelNames{"x", "y", "rot", "sx", "sy", "alpha"};
constexpr ModelData::Pose NeutralPose{0, 0, 0, 1, 1, 1};

// An absent attribute reads as empty, just like a blank one; code that must tell them apart tests
// the attribute itself.
std::string_view Text(Node node, const char* attribute) {
    return node.attribute(attribute).value();
}

std::optional<size_t> IndexOf(const auto& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.name == name; });
    return found == items.end() ? std::nullopt : std::optional<size_t>(found - items.begin());
}

// Reading goes on after an error with harmless values, and the first error is the one reported.
class Loader {
public:
    explicit Loader(const ModelSource& source) : m_Source(source) {}

    std::optional<ModelData> Load(std::string_view name, std::string& error) {
        ModelData model;
        if (const Node root = ReadFile(name, {})) {
            // FindState searches by halves, so the states must be pushed in the sorted order that
            // the map gives.
            for (const auto& [stateName, node] : m_States) model.states.push_back(ReadState(node));
            // A second pass, since a state may name a later one as its next, and the indices are
            // settled only now.
            for (ModelData::State& state : model.states) {
                const Node node = m_States[state.name];
                if (node.attribute("next")) state.next = StateNamed(model, node, Text(node, "next"));
            }
            model.defaultState = StateNamed(model, root, m_Default);
        }
        if (m_Error.empty()) return model;
        error = m_Error;
        return std::nullopt;
    }

private:
    struct File {
        std::string name;
        std::string text;
        pugi::xml_document document;
    };
    using Elements = std::map<std::string_view, Node>;

    void FailAt(const File& file, ptrdiff_t offset, const std::string& problem) {
        if (!m_Error.empty()) return;
        const auto before = std::string_view(file.text).substr(0, offset);
        m_Error = Format("models/{0}.xml:{1}: {2}", file.name, std::ranges::count(before, '\n') + 1, problem);
        if (&file != &m_Files.front()) m_Error += Format(" (for the model \"{0}\")", m_Files.front().name);
    }

    // Finds the file whose document is the node's root. With a null node, as when the first model
    // cannot be read, none matches and the message carries no place.
    void Fail(Node node, std::string_view problem, std::string_view name) {
        const std::string message = Format("{0} \"{1}\"", problem, name);
        for (const File& file : m_Files) {
            if (file.document == node.root()) return FailAt(file, node.offset_debug(), message);
        }
        m_Error = message;
    }

    // Unknown attributes are errors, so that a misspelt one is reported rather than ignored.
    void Expect(Node node, std::string_view element, Names attributes, bool takesChannels = false) {
        if (node.name() != element) return Fail(node, "unknown element", node.name());
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const bool isChannel = takesChannels && std::ranges::count(ChannelNames, name) > 0;
            if (!isChannel && std::ranges::count(attributes, name) == 0) Fail(node, "unknown attribute", name);
        }
    }

    std::string_view Required(Node node, const char* attribute) {
        if (Text(node, attribute).empty()) Fail(node, "missing attribute", attribute);
        return Text(node, attribute);
    }

    float Number(Node node, std::string_view text) {
        const auto number = Parse<float>(text);
        if (!number) Fail(node, "bad number", text);
        return number.value_or(0);
    }

    float NumberOr(Node node, const char* attribute, float absent) {
        return node.attribute(attribute) ? Number(node, Text(node, attribute)) : absent;
    }

    bool Choice(Node node, const char* attribute, std::string_view yes = "true", std::string_view no = "false") {
        const std::string_view text = Text(node, attribute);
        if (!text.empty() && text != yes && text != no) Fail(node, Format("bad {0}", attribute), text);
        return text == yes;
    }

    // The null node given for an unknown name has no children or attributes, so callers can read
    // on from it.
    Node Named(const Elements& elements, Node user, std::string_view kind, std::string_view name) {
        const auto found = elements.find(name);
        if (found != elements.end()) return found->second;
        Fail(user, Format("unknown {0}", kind), name);
        return {};
    }

    // The 0 for an unknown name is only a placeholder: the error makes Load drop the model.
    size_t StateNamed(const ModelData& model, Node user, std::string_view name) {
        const auto state = model.FindState(name);
        if (!state) Fail(user, "unknown state", name);
        return state.value_or(0);
    }

    // Gathers the elements of a model's file, on top of those of the model that it is like.
    Node ReadFile(std::string_view name, Node user) {
        // A file is like one other at most, so the files read so far form a single chain, and a
        // name met again closes a circle.
        const bool isCircular = std::ranges::count(m_Files, name, &File::name) > 0;
        auto text = isCircular ? std::nullopt : m_Source.readFile(name);
        if (!text) {
            Fail(user, isCircular ? "circular likeness to" : "unknown model", name);
            return {};
        }
        // A list keeps each File in place while more are added. The gathered nodes and views point
        // into its document, so it must not move or go before loading ends.
        File& file = m_Files.emplace_back(std::string(name), std::move(*text));
        if (const auto parsed = file.document.load_buffer(file.text.data(), file.text.size()); !parsed) {
            FailAt(file, parsed.offset, parsed.description());
            return {};
        }
        const Node root = file.document.document_element();
        Expect(root, "model", {"default", "folder", "like"});
        // The base goes first, so what this file sets afterwards wins, and its default and folder
        // stand where this file gives none.
        if (root.attribute("like")) ReadFile(Text(root, "like"), root);
        if (root.attribute("default")) m_Default = Text(root, "default");
        if (root.attribute("folder")) m_Folder = Text(root, "folder");
        for (const Node child : root.children()) Gather(child);
        return root;
    }

    void Gather(Node node) {
        const std::string_view element = node.name();
        Elements* elements = &m_States;
        if (element == "rig") {
            Expect(node, "rig", {"name"});
            elements = &m_Rigs;
            // The first rig met, starting from the deepest base, serves the states that name none.
            if (m_Rigs.empty()) m_FirstRig = Text(node, "name");
        } else if (element == "clip") {
            Expect(node, "clip", {"name", "length", "loop"});
            elements = &m_Clips;
        } else {
            Expect(node, "state", {"name", "clip", "rig", "folder", "next"});
        }
        Node& slot = (*elements)[Required(node, "name")];
        // An entry from another file is replaced, while one from the same file is a repeat. A new
        // slot is a null node, whose root matches no document.
        if (slot.root() == node.root()) Fail(node, Format("repeated {0}", element), Text(node, "name"));
        slot = node;
    }

    ModelData::State ReadState(Node node) {
        ModelData::State state{std::string(Text(node, "name"))};
        const std::string_view rig = node.attribute("rig") ? Text(node, "rig") : m_FirstRig;
        const std::string_view folder = node.attribute("folder") ? Text(node, "folder") : m_Folder;
        // States with the same rig and folder share one figure. It is never null, even for an
        // unknown rig, and ReadTracks depends on that.
        auto& figure = m_Figures[{rig, folder}];
        if (!figure) figure = ReadFigure(Named(m_Rigs, node, "rig", rig), folder);
        state.figure = figure;

        const Node clip = Named(m_Clips, node, "clip", Required(node, "clip"));
        if (!clip) return state;
        state.length = Number(clip, Required(clip, "length"));
        if (state.length <= 0) Fail(clip, "bad length", Text(clip, "length"));
        state.loops = Choice(clip, "loop");
        for (const Node track : clip.children()) ReadTracks(track, state);
        return state;
    }

    std::shared_ptr<const ModelData::Figure> ReadFigure(Node rig, std::string_view folder) {
        auto figure = std::make_shared<ModelData::Figure>();
        for (const Node node : rig.children()) {
            ModelData::Part part = ReadPart(node, figure->parts);
            if (node.attribute("picture")) ReadPicture(node, folder, part);
            if (part.picture) figure->drawingOrder.push_back(figure->parts.size());
            figure->parts.push_back(std::move(part));
        }
        // Equal orders keep the rig's sequence: parts 0, 1 and 2 with orders 0, 1 and 0 are drawn
        // as 0, 2, 1.
        std::ranges::stable_sort(figure->drawingOrder, {}, [&](size_t part) { return figure->parts[part].order; });
        return figure;
    }

    ModelData::Part ReadPart(Node node, const std::vector<ModelData::Part>& earlier) {
        Expect(node, "part", {"name", "parent", "picture", "optional", "pivot", "order", "color", "blend"}, true);
        ModelData::Part part{std::string(Required(node, "name"))};
        if (IndexOf(earlier, part.name)) Fail(node, "repeated part", part.name);
        if (node.attribute("parent")) {
            // Only earlier parts are searched, so a part listed before its parent, or naming
            // itself, is an error.
            part.parent = IndexOf(earlier, Text(node, "parent"));
            if (!part.parent) Fail(node, "unknown parent", Text(node, "parent"));
        }
        for (size_t i = 0; i < part.rest.size(); ++i) part.rest[i] = NumberOr(node, ChannelNames[i], NeutralPose[i]);
        part.order = NumberOr(node, "order", 0);
        part.adds = Choice(node, "blend", "add", "normal");
        if (node.attribute("color")) {
            const auto color = Color::FromHex(Text(node, "color"));
            if (!color) Fail(node, "bad color", Text(node, "color"));
            part.color = color.value_or(Color{});
        }
        return part;
    }

    void ReadPicture(Node node, std::string_view folder, ModelData::Part& part) {
        const std::string_view name = Text(node, "picture");
        // A leading slash leaves the folder out: with the folder "cat", "eye" becomes "cat/eye"
        // and "/eye" becomes "eye".
        const std::string path = name.starts_with('/') ? std::string(name.substr(1)) : Format("{0}/{1}", folder, name);
        part.picture = m_Source.findPicture(path);
        // Choice comes first, so that a bad value of "optional" is reported even when the picture
        // is found.
        if (!Choice(node, "optional") && !part.picture) Fail(node, "unknown picture", path);
        if (!part.picture) return;

        const Vec2 size = part.picture->size;
        Vec2 pivot = size / 2;
        if (node.attribute("pivot")) {
            const auto words = SplitWords(Text(node, "pivot"));
            if (words.size() != 2) return Fail(node, "bad pivot", Text(node, "pivot"));
            pivot = {Number(node, words[0]), Number(node, words[1])};
        }
        // The y is turned over: a 40 by 60 picture with its pivot at 10, 50 gets the box -10, -10,
        // 30, 50.
        part.box = {-pivot.x, pivot.y - size.y, size.x - pivot.x, pivot.y};
    }

    void ReadTracks(Node node, ModelData::State& state) {
        Expect(node, "track", {"part"}, true);
        const auto part = IndexOf(state.figure->parts, Required(node, "part"));
        if (!part) return Fail(node, "unknown part", Text(node, "part"));
        for (size_t channel = 0; channel < ChannelNames.size(); ++channel) {
            if (!node.attribute(ChannelNames[channel])) continue;
            ModelData::Track track{*part, static_cast<ModelData::Channel>(channel)};
            for (const std::string_view word : SplitWords(Text(node, ChannelNames[channel]))) {
                const ModelData::Key key = ReadKey(node, word);
                // Two keys may share a time; only a step backwards is refused.
                if (!track.keys.empty() && key.time < track.keys.back().time) Fail(node, "key out of order", word);
                track.keys.push_back(key);
            }
            if (track.keys.empty()) Fail(node, "no keys for", ChannelNames[channel]);
            state.tracks.push_back(std::move(track));
        }
    }

    // Reads time:value or time:value:ease. "0.5:20" is the value 20 at time 0.5, with the default
    // ease of Key.
    ModelData::Key ReadKey(Node node, std::string_view text) {
        const auto fields = Split(text, ':');
        if (fields.size() != 2 && fields.size() != 3) {
            Fail(node, "bad key", text);
            return {};
        }
        ModelData::Key key{Number(node, fields[0]), Number(node, fields[1])};
        if (fields.size() == 3) {
            const auto ease = EaseNamed(fields[2]);
            if (!ease) Fail(node, "unknown ease", fields[2]);
            key.ease = ease.value_or(key.ease);
        }
        return key;
    }

    const ModelSource& m_Source;
    std::list<File> m_Files;
    Elements m_Rigs;
    Elements m_Clips;
    Elements m_States;
    std::string_view m_FirstRig;
    std::string_view m_Default;
    std::string_view m_Folder;
    std::map<std::pair<std::string_view, std::string_view>, std::shared_ptr<const ModelData::Figure>> m_Figures;
    std::string m_Error;
};

std::optional<std::string> ReadModelFile(std::string_view name) {
    return ReadFile(ResourceFolder() / "models" / (std::string(name) + ".xml"));
}

}  // namespace

// The loader lists the states in the order of their names.
std::optional<size_t> ModelData::FindState(std::string_view name) const {
    // Finds the first name not less than the one sought, so the equality test is needed: with
    // "idle" and "walk", a search for "run" lands on "walk" and gives nothing.
    const auto found =
        std::ranges::lower_bound(states, name, {}, [](const State& state) -> std::string_view { return state.name; });
    return found != states.end() && found->name == name ? std::optional<size_t>(found - states.begin()) : std::nullopt;
}

std::optional<ModelData> LoadModel(std::string_view name, const ModelSource& source, std::string& error) {
    return Loader(source).Load(name, error);
}

const ModelData* FindModel(std::string_view name, std::string& error) {
    static std::mutex mutex;
    static std::map<std::string, ModelData, std::less<>> models;
    // Held through the load as well, so two threads that ask for one model do not both read it.
    const std::lock_guard lock(mutex);
    if (const auto known = models.find(name); known != models.end()) return &known->second;
    auto model = LoadModel(name, {ReadModelFile, Picture::FindPart}, error);
    // Entries are not removed and a map does not move them, so the pointer stays good. A failure
    // is not kept, and the next call tries again.
    return model ? &models.emplace(name, std::move(*model)).first->second : nullptr;
}
