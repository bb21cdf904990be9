/*
 * Searches in layers from the current placements, cutting each layer to the given width, until a
 * new position scores zero. Nodes stay in one growing list and name their parent by index, so the
 * path can be read back from the goal; the layers hold only indexes into that list.
 */
#include "beam_search.h"

#include <algorithm>

namespace {

// How many positions, for each one kept, the cheaper estimate leaves for
// the whole one to rank: few of those it drops would have been kept.
constexpr std::size_t SiftedPerKept = 3;

} // namespace

const std::vector<int>& BeamSearch::Run(const KindsInPlay& kinds, std::size_t width, int deepest)
{
    nodes_.clear();
    seen_.Clear();
    path_.clear();
    const FollowTable& follows = Follows();
    const std::vector<LineMove>& moves = LineMoves();
    const Indexes start = IndexesOf(kinds.at, kinds.count);
    // The start has no parent and no move; its -1 becomes row 0 of the follow table below.
    nodes_.push_back({kinds.at, -1, -1, kinds.Of(kinds.at).score});
    seen_.Insert(start);
    layer_.assign(1, 0);
    for (int depth = 0; depth < deepest && !layer_.empty(); ++depth) {
        next_.clear();
        for (int index : layer_) {
            // A copy, since push_back may move the nodes while this one is still in use.
            const Node node = nodes_[index];
            for (int move = 0; move < MoveCount; ++move) {
                if (!follows[node.move + 1][move]) continue;
                const Placements turned = Turned(node.at, kinds.count, moves[move]);
                const Indexes indexes = IndexesOf(turned, kinds.count);
                // Positions the beam dropped earlier stay in the set too, so they are not taken up
                // again.
                if (!seen_.Insert(indexes)) continue;
                const int score = kinds.Sifted(turned).score;
                nodes_.push_back({turned, index, move, score});
                // The score adds up distances, none negative, so zero means that every kind stands
                // on a run.
                if (score == 0) {
                    PathTo(int(nodes_.size()) - 1);
                    return path_;
                }
                next_.push_back(int(nodes_.size()) - 1);
            }
        }
        KeepNearest(kinds, width);
        layer_.swap(next_);
    }
    return path_;
}

void BeamSearch::KeepNearest(const KindsInPlay& kinds, std::size_t width)
{
    if (next_.size() <= width) return;
    // With a width of 100, a layer of 1000 is cut to 300 by the sifted score, and only those 300
    // are scored in full.
    KeepLeast(SiftedPerKept * width);
    for (int index : next_) nodes_[index].score = kinds.Of(nodes_[index].at).score;
    KeepLeast(width);
}

void BeamSearch::KeepLeast(std::size_t width)
{
    if (next_.size() <= width) return;
    // Only the split matters, so a full sort is spared; the kept part is in no particular order.
    std::nth_element(next_.begin(), next_.begin() + std::ptrdiff_t(width), next_.end(),
                     [&](int a, int b) { return nodes_[a].score < nodes_[b].score; });
    next_.resize(width);
}

void BeamSearch::PathTo(int node)
{
    for (; nodes_[node].parent >= 0; node = nodes_[node].parent) path_.push_back(nodes_[node].move);
    std::reverse(path_.begin(), path_.end());
}
