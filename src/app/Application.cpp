/*
 * Brings up a run of the game in a fixed order: the platform's settings, then the server and its
 * keys, then the scene. A step that fails leaves a message, and Start then drops the half-built
 * application, so its caller gets either a ready one or null. The steps share m_Platform: the
 * first two fill it in, and BuildScene publishes its address through Main for the scene's classes
 * to reach.
 */
#include "app/Application.h"

#include "app/classes/Classes.h"
#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "engine/base/Resources.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutLibrary.h"
#include "platform/LocalFiles.h"

std::unique_ptr<Application> Application::Start(const ClientOptions& options, const Environment& environment,
                                                Failure& failure) {
    std::unique_ptr<Application> application(new Application(environment));
    // The short circuit matters, since ChooseServer reads the edition and data directory that
    // SetUpPlatform stores. Failing in either gives exit code 2; failing in BuildScene leaves the
    // code the caller passed in, 1 by default.
    if (!application->SetUpPlatform(options, failure.message) || !application->ChooseServer(options, failure.message)) {
        failure.exitCode = BadUsage;
        return nullptr;
    }
    if (const std::optional<std::string> error = application->BuildScene()) {
        failure.message = *error;
        return nullptr;
    }
    return application;
}

bool Application::SetUpPlatform(const ClientOptions& options, std::string& error) {
    const std::optional<Settings> settings =
        options.config.empty() ? Settings() : Settings::Load(options.config, error);
    if (!settings) return false;
    const std::optional<std::filesystem::path> data = options.data.empty() ? DefaultDataDirectory(error) : options.data;
    if (!data) return false;

    m_Platform.settings = *settings;
    m_Platform.edition = options.edition;
    m_Platform.dataDirectory = *data;
    m_Platform.deviceId = options.device;
    if (m_Environment.isUnattended) m_Platform.links = std::make_unique<RecordedLinks>();
    return InstallStandIns(m_Platform, error);
}

bool Application::ChooseServer(const ClientOptions& options, std::string& error) {
    m_Platform.serverUrl = options.server.empty() ? m_Platform.Edition().server : options.server;
    const bool isBuiltIn = m_Platform.serverUrl.empty();
    // Both sides are true for the built-in server with no key file, and both false for a given
    // address with one. A mismatch means that one of the pair was left out, and isBuiltIn tells
    // which.
    if (isBuiltIn != options.keyFile.empty()) {
        error = isBuiltIn ? "--key-file needs --server" : "a server's address needs --key-file";
        return false;
    }
    if (!isBuiltIn && !IsWebAddress(m_Platform.serverUrl)) {
        error = "the server's address must start with http:// or https://";
        return false;
    }

    const std::optional<Keys> keys = isBuiltIn ? KeyFile::ReadOrCreate(m_Platform.dataDirectory / "server.keys", error)
                                               : KeyFile::Read(options.keyFile, error);
    if (!keys) return false;
    m_Platform.keys = *keys;
    if (!isBuiltIn) return true;

    m_Server = server::Server::Start(
        {.database = m_Platform.dataDirectory / "server.db", .keys = *keys, .clock = m_Environment.wallClock}, error);
    // The address is known only once the server has started, so until here the platform's is
    // empty.
    if (m_Server) m_Platform.serverUrl = m_Server->Url();
    return m_Server != nullptr;
}

// Gives what is wrong with the game's own files, if anything is.
std::optional<std::string> Application::BuildScene() {
    m_Platform.audio = &m_Audio.emplace(m_Environment.isUnattended ? Audio::Output::None : Audio::Output::Device);
    m_Scene.emplace(Scene::Host{m_Environment.wallClock, [this] { m_Platform.Poll(); }, m_Environment.capture});
    // Set before the layout is built and woken, because classes in it, such as StandInSheets, read
    // Main::m_Platform in Awake.
    Main::m_Platform = &m_Platform;
    Main::m_Language = m_Platform.edition;

    LayoutErrors errors;
    LayoutLibrary library(errors);
    library.AddFolder(ResourceFolder() / "scene");
    const std::optional<LayoutElement> layout = library.Expand("Scene");
    // Returning here keeps the builder from dereferencing a layout that did not expand.
    if (!errors.IsEmpty() || !layout) return errors.Text();

    LayoutBuilder builder(GameClasses(), errors);
    Node& game = builder.Build(*layout, m_Scene->Root());
    builder.CheckPrefabs();
    if (!errors.IsEmpty()) return errors.Text();
    // The tables load before Wake, so that what Wake starts can already read them.
    if (auto error = Main::m_GameTableManager->LoadTables()) return error;

    game.Wake();
    // Looked at after Wake, so that what was found missing during it counts too. Only the first
    // entry is named.
    if (!m_Scene->Missing().empty()) return "missing " + *m_Scene->Missing().begin();
    return std::nullopt;
}
