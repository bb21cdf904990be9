#include "table_image.h"

#include <algorithm>
#include <cstring>
#include <optional>

// Laid out as: the magic, the count of tables, then for each its kind, the
// length of its key, the key, and where its bytes lie and how many there
// are; then the tables' bytes, each on a cache line of its own. Words are
// 32 bits, in the order of the machine that wrote them, which is the one
// that reads them: the image is built with the program.
namespace {

constexpr char Magic[8] = {'K', 'U', 'B', 'T', 'A', 'B', '0', '1'};
constexpr std::size_t Alignment = 64;

void Append(std::vector<std::uint8_t>& bytes, std::uint32_t word)
{
    const auto* first = reinterpret_cast<const std::uint8_t*>(&word);
    bytes.insert(bytes.end(), first, first + sizeof word);
}

// Reads words off the front, refusing to read beyond the end.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::optional<std::uint32_t> Word()
    {
        if (bytes_.size() - at_ < sizeof(std::uint32_t)) return std::nullopt;
        std::uint32_t word;
        std::memcpy(&word, bytes_.data() + at_, sizeof word);
        at_ += sizeof word;
        return word;
    }
    bool Skip(std::size_t count)
    {
        if (bytes_.size() - at_ < count) return false;
        at_ += count;
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

} // namespace

TableImage::TableImage(std::span<const std::uint8_t> bytes)
{
    if (!Read(bytes)) entries_.clear();
}

bool TableImage::Read(std::span<const std::uint8_t> bytes)
{
    Reader reader(bytes);
    if (!reader.Skip(sizeof Magic) || std::memcmp(bytes.data(), Magic, sizeof Magic) != 0) return false;
    const std::optional<std::uint32_t> count = reader.Word();
    if (!count) return false;
    for (std::uint32_t table = 0; table < *count; ++table) {
        const std::optional<std::uint32_t> kind = reader.Word(), length = reader.Word();
        if (!kind || !length || *length > bytes.size()) return false;
        Key key(*length);
        for (std::uint32_t& word : key) {
            const std::optional<std::uint32_t> read = reader.Word();
            if (!read) return false;
            word = *read;
        }
        const std::optional<std::uint32_t> offset = reader.Word(), size = reader.Word();
        if (!offset || !size || *offset > bytes.size() || *size > bytes.size() - *offset) return false;
        entries_.push_back({Kind(*kind), std::move(key), bytes.subspan(*offset, *size)});
    }
    return true;
}

std::span<const std::uint8_t> TableImage::Find(Kind kind, const Key& key) const
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.kind == kind && entry.key == key; });
    return found == entries_.end() ? std::span<const std::uint8_t>{} : found->bytes;
}

void TableImage::Writer::Add(Kind kind, const Key& key, std::span<const std::uint8_t> table)
{
    tables_.push_back({kind, key, {table.begin(), table.end()}});
}

std::vector<std::uint8_t> TableImage::Writer::Bytes() const
{
    std::size_t index = sizeof Magic + sizeof(std::uint32_t);
    for (const Table& table : tables_) index += (4 + table.key.size()) * sizeof(std::uint32_t);
    std::vector<std::size_t> offsets;
    std::size_t end = index;
    for (const Table& table : tables_) {
        end = (end + Alignment - 1) / Alignment * Alignment;
        offsets.push_back(end);
        end += table.bytes.size();
    }

    std::vector<std::uint8_t> bytes(Magic, Magic + sizeof Magic);
    Append(bytes, std::uint32_t(tables_.size()));
    for (std::size_t table = 0; table < tables_.size(); ++table) {
        Append(bytes, std::uint32_t(tables_[table].kind));
        Append(bytes, std::uint32_t(tables_[table].key.size()));
        for (std::uint32_t word : tables_[table].key) Append(bytes, word);
        Append(bytes, std::uint32_t(offsets[table]));
        Append(bytes, std::uint32_t(tables_[table].bytes.size()));
    }
    bytes.resize(end, 0);
    for (std::size_t table = 0; table < tables_.size(); ++table)
        std::copy(tables_[table].bytes.begin(), tables_[table].bytes.end(), bytes.begin() + std::ptrdiff_t(offsets[table]));
    return bytes;
}
