// Shows sprites, models and their moves as the game's own renderer draws them.

#include <fnmatch.h>

#include <CLI/CLI.hpp>
#include <cstring>
#include <fstream>
#include <iostream>

#include "Sheet.h"
#include "engine/base/Format.h"
#include "engine/base/Resources.h"
#include "engine/model/Animator.h"
#include "engine/model/ModelData.h"

namespace fs = std::filesystem;

namespace {

constexpr float SheetWidth = 1900;
constexpr float ModelCell = 230;
constexpr float SpriteCell = 128;

// One set of options serves every subcommand. A zero width, height or column count leaves the
// choice to Write. The patterns name sprites or models, but for strip they name states.
struct Options {
    std::string output;
    std::vector<std::string> patterns;
    std::string model;
    std::string state;
    std::string background = "6f6a94";
    float width = 0;
    float height = 0;
    size_t columns = 0;
    size_t frames = 8;
    bool fills = false;
};

// A pattern names a thing by its path, by its last name or by a folder above it, with the shell's wildcards.
bool Matches(const std::string& pattern, const fs::path& path) {
    // FNM_LEADING_DIR lets "ui" match "ui/shop/coin", while "coin" matches it through the second
    // call. A star also crosses slashes here, as FNM_PATHNAME is not set.
    return fnmatch(pattern.c_str(), path.c_str(), FNM_LEADING_DIR) == 0 ||
           fnmatch(pattern.c_str(), path.filename().c_str(), 0) == 0;
}

// No patterns choose every name. Otherwise the result follows the order of the patterns, and a
// name that two patterns match is in it twice. A pattern without a match is reported, but the
// others still count.
std::vector<std::string> Matching(const std::vector<std::string>& patterns, const std::vector<std::string>& names) {
    if (patterns.empty()) return names;
    std::vector<std::string> chosen;
    for (const std::string& pattern : patterns) {
        const size_t before = chosen.size();
        std::ranges::copy_if(names, std::back_inserter(chosen), [&](auto& name) { return Matches(pattern, name); });
        if (chosen.size() == before) std::cerr << "Nothing matches " << pattern << '\n';
    }
    return chosen;
}

// The paths of the files in a folder of the resources, without their ending.
std::vector<std::string> NamesIn(const char* folder) {
    std::vector<std::string> names;
    // With an error code the iterator starts out at its end if the folder cannot be opened, so the
    // list is then empty and nothing is thrown.
    std::error_code ignored;
    const fs::path root = ResourceFolder() / folder;
    for (const auto& entry : fs::recursive_directory_iterator(root, ignored)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(root).replace_extension());
    }
    // A directory is read in no fixed order. strverscmp compares runs of digits as numbers, which
    // puts "walk2" before "walk10".
    std::ranges::sort(names, [](auto& a, auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    return names;
}

// Models under plan/ only lend their rigs and clips to others, and have no pictures of their own.
std::vector<std::string> ModelNames() {
    std::vector<std::string> names = NamesIn("models");
    std::erase_if(names, [](const std::string& name) { return name.starts_with("plan/"); });
    return names;
}

// Null means that the error has been printed already, so a caller can just skip the model and go
// on.
const ModelData* LoadOrReport(const std::string& name) {
    std::string error;
    const ModelData* model = FindModel(name, error);
    if (!model) std::cerr << error << '\n';
    return model;
}

// The smaller ratio keeps the whole thing inside: 200 by 100 in a room of 128 by 128 gives 0.64,
// so it is drawn 128 by 64.
float ScaleToFit(Vec2 size, const Rect& room) {
    return std::min(room.Width() / size.x, room.Height() / size.y);
}

// The cell keeps a reference, so the picture must live until the sheet is drawn. Without fills a
// small picture is enlarged to the room, unlike a pose.
Sheet::Cell SpriteCellOf(const Picture& picture, bool fills) {
    return {picture.name, [&picture, fills](Canvas& canvas, const Rect& room) {
                const Picture::Border& border = picture.border;
                const bool isSliced = border.left + border.top + border.right + border.bottom > 0;
                if (fills) return canvas.DrawPicture(picture, {}, room, isSliced ? Fill::Sliced : Fill::Tiled, {});
                const Rect box = Rect::Around(room.Centre(), picture.size * ScaleToFit(picture.size, room));
                canvas.DrawPicture(picture, {}, box, Fill::Stretched, {});
            }};
}

// A pose, never larger than life, with a line where the ground is.
Sheet::Cell PoseCell(std::string label, const Animator& animator, const Rect& bounds) {
    // The animator is captured by value: AddModels goes on to play other states on the same one,
    // and each cell must keep its own pose until the sheet is drawn.
    return {std::move(label), [animator, bounds](Canvas& canvas, const Rect& room) {
                const float scale = std::min(1.f, ScaleToFit(bounds.Size(), room));
                // Puts the middle of the bounds on the middle of the room. With bounds from 0 to
                // 200 in height, scale 1 and a room centred at -115, the model's own zero, where
                // the line goes, lands at -215.
                const Vec2 origin = room.Centre() - bounds.Centre() * scale;
                canvas.DrawRect({}, {room.left, origin.y - 1, room.right, origin.y}, Color{}.Faded(0.3f));
                animator.Draw(canvas, Affine::From(origin, {scale, scale}), {});
            }};
}

void AddSprites(Sheet& sheet, const Options& options) {
    constexpr std::string_view Parts = "parts/";
    for (const std::string& path : Matching(options.patterns, NamesIn("art"))) {
        // "parts/hero/arm" is looked up as the part "hero/arm", but "ui/coin" as the sprite
        // "coin", by its last name alone. A file for which no picture is found gets no cell.
        const Picture* picture = path.starts_with(Parts) ? Picture::FindPart(path.substr(Parts.size()))
                                                         : Picture::FindSprite(fs::path(path).filename().string());
        if (picture) sheet.cells.push_back(SpriteCellOf(*picture, options.fills));
    }
}

std::vector<std::string> StatesOf(const ModelData& model, const std::vector<std::string>& patterns) {
    std::vector<std::string> names;
    for (const ModelData::State& state : model.states) names.push_back(state.name);
    return Matching(patterns, names);
}

void AddModels(Sheet& sheet, const Options& options) {
    for (const std::string& name : Matching(options.patterns, ModelNames())) {
        const ModelData* model = LoadOrReport(name);
        if (!model) continue;
        Animator animator(*model);
        const bool namesState = !options.state.empty();
        // Without --state the only pattern is the state a new animator is in, which gives one cell
        // labelled with the model's name. The list is made before the loop, so playing a state
        // does not alter it.
        for (const auto& state : StatesOf(*model, {namesState ? options.state : std::string(animator.State())})) {
            animator.Play(state, 0.3f);
            sheet.cells.push_back(PoseCell(namesState ? name + " " + state : name, animator, animator.Bounds()));
        }
    }
}

void AddStrips(Sheet& sheet, const Options& options) {
    // Replaces the count that Write has set, whatever --columns says, so that each state fills
    // exactly one row.
    sheet.columns = options.frames;
    for (const std::string& name : Matching({options.model}, ModelNames())) {
        const ModelData* model = LoadOrReport(name);
        if (!model) continue;
        for (const std::string& state : StatesOf(*model, options.patterns)) {
            // FindState can be dereferenced because the name has just come from this model's own
            // states.
            const float length = model->states[*model->FindState(state)].length;
            for (size_t frame = 0; frame < options.frames; ++frame) {
                // The end of the state is not reached: 8 frames stand at 0, 1/8 and so on to 7/8.
                // In a state of 1.2 s, frame 2 is labelled 0.30 s.
                const float fraction = static_cast<float>(frame) / options.frames;
                Animator animator(*model);
                animator.Play(state, fraction);
                const std::string label = frame == 0 ? name + " " + state : Format("{0:F2} s", fraction * length);
                sheet.cells.push_back(PoseCell(label, animator, animator.Bounds()));
            }
        }
    }
}

int Check() {
    const std::vector<std::string> names = ModelNames();
    // LoadOrReport is the projection here: it runs once on each name, and the nulls it returns are
    // counted.
    const auto broken = std::ranges::count(names, nullptr, LoadOrReport);
    std::cout << Format("{0} sprites, {1} models, {2} broken\n", Picture::AllSprites().size(), names.size(), broken);
    return broken == 0 ? 0 : 1;
}

int Write(const Options& options, float usualCell, void (*addCells)(Sheet&, const Options&)) {
    Sheet sheet{.background = Color::FromHex(options.background).value_or(Color{})};
    sheet.cellSize.x = options.width > 0 ? options.width : usualCell;
    sheet.cellSize.y = options.height > 0 ? options.height : sheet.cellSize.x;
    // 1900 / 230 gives 8 columns. A cell wider than the sheet would give 0, by which Sheet::Draw
    // would divide, hence the lower bound of 1.
    sheet.columns = options.columns > 0 ? options.columns : std::max<size_t>(1, SheetWidth / sheet.cellSize.x);
    // Must follow the default for the columns, since AddStrips sets its own.
    addCells(sheet, options);
    const auto display = Display::Open({.isOffscreen = true});
    if (!display || sheet.cells.empty()) return 1;
    const std::string png = sheet.Draw(*display).EncodePng();
    if (!png.empty() && std::ofstream(options.output, std::ios::binary) << png) return 0;
    std::cerr << options.output << " cannot be written\n";
    return 1;
}

// The subcommands write to the same fields, which works because exactly one of them is accepted
// per run. The options must outlive the parsing, as CLI11 keeps references to them.
CLI::App* AddSheetCommand(CLI::App& app, Options& options, const char* name, const char* description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("output", options.output, "The PNG file to write")->required();
    command->add_option("--cell", options.width, "A cell's width in pixels");
    command->add_option("--height", options.height, "A cell's height, if it is not square");
    command->add_option("--columns", options.columns, "Cells in a row");
    command->add_option("--background", options.background, "RRGGBB");
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Contact sheets of the game's art. Names may be folders and may hold wildcards.");
    Options options;
    CLI::App* sprites = AddSheetCommand(app, options, "sprites", "Pictures under resources/art");
    sprites->add_option("names", options.patterns)->required();
    sprites->add_flag("--fill", options.fills, "Fill each cell: nine-slice pieces stretch, others tile");
    CLI::App* models = AddSheetCommand(app, options, "models", "One pose of each model");
    models->add_option("names", options.patterns);
    models->add_option("--state", options.state, "The states to show instead of the default one");
    CLI::App* strip = AddSheetCommand(app, options, "strip", "A row of frames for each state of a model");
    strip->add_option("model", options.model)->required();
    strip->add_option("states", options.patterns);
    strip->add_option("--frames", options.frames, "Frames in a row")->check(CLI::PositiveNumber);
    app.add_subcommand("check", "Load every model and report the errors");
    app.require_subcommand(1);
    CLI11_PARSE(app, argc, argv);

    // A subcommand converts to true if it was the one given on the command line.
    if (*sprites) return Write(options, SpriteCell, AddSprites);
    if (*models) return Write(options, ModelCell, AddModels);
    if (*strip) return Write(options, ModelCell, AddStrips);
    return Check();
}
