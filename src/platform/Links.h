#pragma once

#include <string>
#include <string_view>
#include <vector>

bool IsWebAddress(std::string_view text);

class Links {
public:
    virtual ~Links() = default;

    // Shows a web page; the game keeps running.
    virtual void Open(const std::string& url) = 0;
};

// Hands web addresses, and nothing else, to the desktop's browser. No shell sees them.
class BrowserLinks : public Links {
public:
    explicit BrowserLinks(std::string opener = "xdg-open") : m_Opener(std::move(opener)) {}

    void Open(const std::string& url) override;

private:
    std::string m_Opener;
    std::vector<int> m_Children;
};

// For runs that nobody watches.
class RecordedLinks : public Links {
public:
    void Open(const std::string& url) override { m_Opened.push_back(url); }

    const std::vector<std::string>& Opened() const { return m_Opened; }

private:
    std::vector<std::string> m_Opened;
};
