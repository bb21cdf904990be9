#pragma once

#include "aside.h"
#include "board.h"
#include "each_run_distances.h"
#include "goal.h"
#include "joined_run_distances.h"
#include "kinds_in_play.h"
#include "nearest_run_distances.h"
#include "table_image.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

// The distance tables of every goal searched: read from the table image
// where it has them, else built aside the first time a goal asks for them,
// each once, and kept, as all of a level's hints need them. Used from one
// thread; only the builds run on the worker.
class SearchTables {
public:
    explicit SearchTables(std::span<const std::uint8_t> image = {}, Aside::Launch launch = Aside::Native);

    // Has the goal's tables made ready: those asked for already, built or
    // being built, are not asked again.
    void Ask(const Goal& goal);
    // The kinds the goal asks for, where the board has them, with their
    // tables, once they are ready.
    KindsInPlay KindsOf(const Board& board, const Goal& goal);

    // Of the tables ready now.
    std::size_t Bytes() const { return bytes_; }
    // Tables asked for, and how many builds were run: never more.
    std::size_t Known() const { return nearestRun_.size() + eachRun_.size() + joined_.size(); }
    std::size_t Built() const { return built_; }

    // Every table asked for, waited for, as an image to read them from.
    std::vector<std::uint8_t> Image() const;

    // The runs the goal's kinds are lined up on, in the order KindsInPlay
    // counts the kinds.
    struct KindRuns {
        int count = 0;
        std::array<PieceKind, 3> kinds{};
        std::array<std::vector<std::vector<Cell>>, 3> cells;
        std::array<std::vector<Placement>, 3> placements;
    };

private:
    template <typename Table>
    using Ready = std::shared_future<std::shared_ptr<const Table>>;
    // By the cells of the runs each table measures to.
    using Runs = std::vector<Placement>;
    // By the runs of the two kinds joined, then of the third.
    using JoinedRuns = std::array<Runs, 3>;

    template <typename Table, typename Key, typename Read, typename Build>
    const Ready<Table>& Entry(std::map<Key, Ready<Table>>& tables, TableImage::Kind kind, const Key& key, Read read,
                              Build build);
    // Asks for the tables of the kinds' runs and, given pointers to fill,
    // fills them.
    void Entries(const KindRuns& runs, KindsInPlay* kinds);

    TableImage image_;
    std::atomic<std::size_t> built_ = 0, bytes_ = 0;
    std::map<Runs, Ready<NearestRunDistances>> nearestRun_;
    std::map<Runs, Ready<EachRunDistances>> eachRun_;
    std::map<JoinedRuns, Ready<JoinedRunDistances>> joined_;
    Aside aside_;  // last, so that a build under way ends before the tables go
};
