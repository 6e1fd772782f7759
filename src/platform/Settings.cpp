/*
 * Reads a TOML file over the built-in defaults. TargetsOf maps each full setting name to a typed
 * pointer into the Settings being filled, Apply walks the parsed tables and looks the names up,
 * and an overload of Assign checks and stores each value. The first problem stops the walk and
 * travels back as text to Load, which puts the file's path in front.
 */
#include "platform/Settings.h"

#include <toml++/toml.h>
#include <map>
#include <variant>

#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "platform/Links.h"

namespace {

// A type of its own, so that the variant can tell an address from a plain text and std::visit
// picks the Assign that checks it.
struct WebAddress {
    std::string* text;
};

using Target = std::variant<std::string*, WebAddress, bool*, std::vector<std::string>*>;
using Targets = std::map<std::string, Target>;

// The pointers lead into `settings`, so the map must not be used after that object has moved or
// gone.
Targets TargetsOf(Settings& settings) {
    Targets targets{
        {"community_page", WebAddress{&settings.communityPage}},
        {"social_page", WebAddress{&settings.socialPage}},
        {"event_code_word", &settings.eventCodeWord},
        {"ads.use_test_unit", &settings.useTestAdUnit},
        {"ads.test_unit_id", &settings.testAdUnitId},
        {"ads.test_devices", &settings.adTestDevices},
    };
    const auto addEdition = [&](const std::string& name, EditionSettings& edition) {
        targets.emplace(name + ".server", WebAddress{&edition.server});
        targets.emplace(name + ".store_page", WebAddress{&edition.storePage});
        targets.emplace(name + ".ad_app_id", &edition.adAppId);
        targets.emplace(name + ".ad_unit_id", &edition.adUnitId);
    };
    addEdition("korean", settings.editions[0]);
    addEdition("english", settings.editions[1]);
    return targets;
}

// Each Assign gives what the value should have been, or null when it was taken.
const char* Assign(std::string* target, const toml::node& value) {
    if (!value.is_string()) return "a text in quotes";
    *target = value.as_string()->get();
    return nullptr;
}

const char* Assign(WebAddress target, const toml::node& value) {
    // The text is stored before it is checked, so a refused address stays in the target. That does
    // no harm because Load gives back no settings after a problem.
    if (Assign(target.text, value) || !IsWebAddress(*target.text)) return "an http:// or https:// address in quotes";
    return nullptr;
}

const char* Assign(bool* target, const toml::node& value) {
    if (!value.is_boolean()) return "true or false";
    *target = value.as_boolean()->get();
    return nullptr;
}

const char* Assign(std::vector<std::string>* target, const toml::node& value) {
    constexpr const char* expected = "a list of texts";
    if (!value.is_array()) return expected;
    // A list in the file replaces the default one and does not add to it.
    target->clear();
    for (const toml::node& entry : *value.as_array()) {
        if (Assign(&target->emplace_back(), entry)) return expected;
    }
    return nullptr;
}

// The first problem, if there is one.
std::optional<std::string> Apply(const toml::table& table, const std::string& prefix, const Targets& targets) {
    for (const auto& [key, value] : table) {
        // Names grow with the depth: the key use_test_unit inside [ads] is looked up as
        // "ads.use_test_unit". A table that is no setting itself is entered with its name as the
        // new prefix, so a server under an unknown [spanish] is reported as spanish.server.
        const std::string name = prefix + std::string(key.str());
        const auto target = targets.find(name);
        if (target != targets.end()) {
            const char* expected = std::visit([&](auto field) { return Assign(field, value); }, target->second);
            if (expected) return Format("line {0}: {1} must be {2}", value.source().begin.line, name, expected);
        } else if (!value.is_table()) {
            return Format("line {0}: there is no setting {1}", value.source().begin.line, name);
        } else if (auto problem = Apply(*value.as_table(), name + ".", targets)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ApplyFile(const std::filesystem::path& path, Settings& settings) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) return "cannot be read";
    try {
        return Apply(toml::parse(*text), "", TargetsOf(settings));
    } catch (const toml::parse_error& failure) {
        return Format("line {0}: {1}", failure.source().begin.line, failure.description());
    }
}

}  // namespace

std::optional<Settings> Settings::Load(const std::filesystem::path& path, std::string& error) {
    // Starts from the defaults, so a setting that the file leaves out keeps its built-in value.
    Settings settings;
    const std::optional<std::string> problem = ApplyFile(path, settings);
    if (!problem) return settings;
    error = Format("settings file {0}: {1}", path.string(), *problem);
    return std::nullopt;
}
