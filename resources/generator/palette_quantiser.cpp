// SPDX-FileCopyrightText: the Whirlomat developers
//
// SPDX-License-Identifier: MIT

#include "palette_quantiser.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <unordered_map>

namespace whirlomat::resgen {

namespace {

int channel(std::uint32_t rgb, int c) {
    return static_cast<int>((rgb >> (16 - 8 * c)) & 0xFFU);
}

std::uint32_t pack(int r, int g, int b) {
    return (static_cast<std::uint32_t>(r) << 16) | (static_cast<std::uint32_t>(g) << 8) |
           static_cast<std::uint32_t>(b);
}

int distance(std::uint32_t a, std::uint32_t b) {
    // Green weighs most and blue least, roughly as the eye judges differences.
    const int dr = channel(a, 0) - channel(b, 0);
    const int dg = channel(a, 1) - channel(b, 1);
    const int db = channel(a, 2) - channel(b, 2);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// A run of distinct colours with their pixel counts, sorted in place while splitting.
struct Entry {
    std::uint32_t rgb;
    std::uint64_t count;
};

struct Box {
    std::size_t begin;
    std::size_t end;
    double error;  // weighted squared distance from the box mean, summed over pixels
    int axis;      // channel with the largest spread
};

Box measure(const std::vector<Entry>& entries, std::size_t begin, std::size_t end) {
    std::array<double, 3> sum{};
    std::array<double, 3> squares{};
    double n = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const auto w = static_cast<double>(entries[i].count);
        n += w;
        for (int c = 0; c < 3; ++c) {
            const double v = channel(entries[i].rgb, c);
            sum[static_cast<std::size_t>(c)] += w * v;
            squares[static_cast<std::size_t>(c)] += w * v * v;
        }
    }
    Box box{begin, end, 0, 0};
    double best = -1;
    for (std::size_t c = 0; c < 3; ++c) {
        const double variance = squares[c] - sum[c] * sum[c] / n;
        box.error += variance;
        if (variance > best) {
            best = variance;
            box.axis = static_cast<int>(c);
        }
    }
    if (end - begin < 2)
        box.error = 0;  // a single colour cannot be split
    return box;
}

std::uint32_t meanOf(const std::vector<Entry>& entries, const Box& box) {
    std::array<std::uint64_t, 3> sum{};
    std::uint64_t n = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        n += entries[i].count;
        for (int c = 0; c < 3; ++c) {
            sum[static_cast<std::size_t>(c)] +=
                entries[i].count * static_cast<std::uint64_t>(channel(entries[i].rgb, c));
        }
    }
    return pack(static_cast<int>((sum[0] + n / 2) / n), static_cast<int>((sum[1] + n / 2) / n),
                static_cast<int>((sum[2] + n / 2) / n));
}

std::vector<std::uint32_t> medianCut(std::vector<Entry> entries, int colours) {
    std::vector<Box> boxes = {measure(entries, 0, entries.size())};
    while (static_cast<int>(boxes.size()) < colours) {
        // Split where it removes the most error; the first such box wins ties.
        std::size_t pick = 0;
        for (std::size_t i = 1; i < boxes.size(); ++i) {
            if (boxes[i].error > boxes[pick].error)
                pick = i;
        }
        const Box box = boxes[pick];
        if (box.error <= 0)
            break;

        const int axis = box.axis;
        const auto first = entries.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = entries.begin() + static_cast<std::ptrdiff_t>(box.end);
        // Full colour as tie-break, so the order never depends on the sort's stability.
        std::sort(first, last, [axis](const Entry& a, const Entry& b) {
            const int ka = channel(a.rgb, axis);
            const int kb = channel(b.rgb, axis);
            return ka != kb ? ka < kb : a.rgb < b.rgb;
        });

        // Median by pixel count, kept off both ends so each half has a colour.
        std::uint64_t total = 0;
        for (auto it = first; it != last; ++it)
            total += it->count;
        std::uint64_t running = 0;
        std::size_t split = box.begin + 1;
        for (std::size_t i = box.begin; i < box.end - 1; ++i) {
            running += entries[i].count;
            split = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes[pick] = measure(entries, box.begin, split);
        boxes.push_back(measure(entries, split, box.end));
    }

    std::vector<std::uint32_t> palette;
    for (const Box& box : boxes)
        palette.push_back(meanOf(entries, box));
    return palette;
}

class Mapper {
public:
    explicit Mapper(const std::vector<std::uint32_t>& palette) : palette_(palette) {}

    std::uint8_t nearest(std::uint32_t rgb) {
        const auto found = cache_.find(rgb);
        if (found != cache_.end())
            return found->second;
        std::size_t best = 0;
        int bestDistance = distance(rgb, palette_[0]);
        for (std::size_t i = 1; i < palette_.size(); ++i) {
            const int d = distance(rgb, palette_[i]);
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        const auto index = static_cast<std::uint8_t>(best);
        cache_.emplace(rgb, index);
        return index;
    }

private:
    const std::vector<std::uint32_t>& palette_;
    std::unordered_map<std::uint32_t, std::uint8_t> cache_;
};

// One k-means pass: every entry moves to the mean of the colours mapped to it.
void refine(std::vector<std::uint32_t>& palette, const std::vector<Entry>& entries) {
    Mapper mapper(palette);
    std::vector<std::array<std::uint64_t, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (const Entry& e : entries) {
        auto& s = sums[mapper.nearest(e.rgb)];
        for (int c = 0; c < 3; ++c) {
            s[static_cast<std::size_t>(c)] +=
                e.count * static_cast<std::uint64_t>(channel(e.rgb, c));
        }
        s[3] += e.count;
    }
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const auto& s = sums[i];
        if (s[3] == 0)
            continue;
        palette[i] = pack(static_cast<int>((s[0] + s[3] / 2) / s[3]),
                          static_cast<int>((s[1] + s[3] / 2) / s[3]),
                          static_cast<int>((s[2] + s[3] / 2) / s[3]));
    }
}

}  // namespace

IndexedFrames quantise(const std::vector<std::vector<std::uint32_t>>& frames, int colours) {
    // Distinct colours with counts; std::map keeps them in a fixed order.
    std::map<std::uint32_t, std::uint64_t> histogram;
    for (const auto& frame : frames) {
        for (const std::uint32_t rgb : frame)
            ++histogram[rgb];
    }
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto& [rgb, count] : histogram)
        entries.push_back({rgb, count});

    std::vector<std::uint32_t> palette = medianCut(entries, colours);
    for (int pass = 0; pass < 4; ++pass)
        refine(palette, entries);

    // Every entry must be distinct and occur in the first frame. An entry that does not (a
    // duplicate, or one only later frames need) takes over the first-frame pixel that is
    // currently served worst; repeat until none is left over.
    palette.resize(static_cast<std::size_t>(colours), 0);
    const std::vector<std::uint32_t>& first = frames.front();
    for (int round = 0; round < colours; ++round) {
        Mapper mapper(palette);
        std::vector<bool> used(palette.size(), false);
        for (const std::uint32_t rgb : first)
            used[mapper.nearest(rgb)] = true;
        const auto unused = std::find(used.begin(), used.end(), false);
        if (unused == used.end())
            break;

        std::uint32_t worst = first.front();
        int worstDistance = -1;
        for (const std::uint32_t rgb : first) {
            const int d = distance(rgb, palette[mapper.nearest(rgb)]);
            if (d > worstDistance || (d == worstDistance && rgb < worst)) {
                worstDistance = d;
                worst = rgb;
            }
        }
        palette[static_cast<std::size_t>(unused - used.begin())] = worst;
    }

    // Dark to light keeps the palette readable in a hex dump; ties by colour value.
    auto luma = [](std::uint32_t rgb) {
        return 299 * channel(rgb, 0) + 587 * channel(rgb, 1) + 114 * channel(rgb, 2);
    };
    std::sort(palette.begin(), palette.end(), [&](std::uint32_t a, std::uint32_t b) {
        return luma(a) != luma(b) ? luma(a) < luma(b) : a < b;
    });

    IndexedFrames result;
    result.palette = palette;
    Mapper mapper(result.palette);
    for (const auto& frame : frames) {
        std::vector<std::uint8_t> indices;
        indices.reserve(frame.size());
        for (const std::uint32_t rgb : frame)
            indices.push_back(mapper.nearest(rgb));
        result.frames.push_back(std::move(indices));
    }
    return result;
}

}  // namespace whirlomat::resgen
