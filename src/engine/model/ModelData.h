#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ease.h"
#include "engine/draw/Picture.h"

struct ModelData {
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, ChannelCount };
    using Pose = std::array<float, ChannelCount>;

    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::InOutSine;
    };

    struct Track {
        size_t part = 0;
        Channel channel = X;
        std::vector<Key> keys;  // At least one, in the order of their times.
    };

    struct Part {
        std::string name;
        std::optional<size_t> parent;  // Always an earlier part.
        Pose rest{};
        const Picture* picture = nullptr;
        Rect box;  // Of the picture, around the joint.
        float order = 0;
        Color color;
        bool adds = false;
    };

    // A rig with one folder's pictures.
    struct Figure {
        std::vector<Part> parts;
        std::vector<size_t> drawingOrder;  // The parts that have a picture.
    };

    struct State {
        std::string name;
        std::shared_ptr<const Figure> figure;
        std::vector<Track> tracks;
        float length = 0;
        bool loops = false;
        std::optional<size_t> next;
        mutable std::optional<Rect> bounds;  // Worked out when first asked for.
    };

    std::optional<size_t> FindState(std::string_view name) const;

    std::vector<State> states;
    size_t defaultState = 0;
};

// Where a model's files and pictures come from.
struct ModelSource {
    std::function<std::optional<std::string>(std::string_view model)> readFile;
    std::function<const Picture*(std::string_view path)> findPicture;
};

// Nothing, with the file, line and name in `error`, when the model is missing or malformed.
std::optional<ModelData> LoadModel(std::string_view name, const ModelSource& source, std::string& error);
