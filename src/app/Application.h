#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/ClientOptions.h"
#include "engine/scene/Scene.h"
#include "engine/sound/Audio.h"
#include "platform/Platform.h"
#include "server/Server.h"

// One run of the game: its platform, the built-in server if it needs one, and the scene. Whoever starts it runs the
// frames.
class Application {
public:
    // What differs between a player's run and one that a program drives.
    struct Environment {
        server::Clock wallClock = server::SystemTime;
        // No sound, and no browser.
        bool isUnattended = false;
        decltype(Scene::Host::capture) capture;
    };

    struct Failure {
        std::string message;
        int exitCode = 1;
    };

    static std::unique_ptr<Application> Start(const ClientOptions& options, const Environment& environment,
                                              Failure& failure);

    Scene& GetScene() { return *m_Scene; }
    Platform& GetPlatform() { return m_Platform; }

private:
    explicit Application(const Environment& environment) : m_Environment(environment) {}

    bool SetUpPlatform(const ClientOptions& options, std::string& error);
    bool ChooseServer(const ClientOptions& options, std::string& error);
    std::optional<std::string> BuildScene();

    Environment m_Environment;
    std::optional<Audio> m_Audio;
    std::unique_ptr<server::Server> m_Server;
    Platform m_Platform;
    std::optional<Scene> m_Scene;
};
