#include "message_table.h"

#include "translate_text.h"

namespace {

struct Entry {
    const char* source;
    bool translated;
    bool padded;  // four blanks behind, never part of the identifier
};

constexpr Entry Entries[MessageTable::Count] = {
    {N_("all directions"), true, true},
    {N_("only diagonal! "), true, true},
    {N_("only top to bottom! "), true, true},
    {N_("only horizontal! "), true, true},
    {"Level ", false, false},
    {N_(" completed "), true, false},
    {N_("You are the Boss!"), true, true},
    {"Rest: ", false, false},
    {N_("You loose ! "), true, false},
    {"bmp", false, false},
};

} // namespace

MessageTable::MessageTable(const Translator& translate)
{
    for (int i = 0; i < Count; ++i) {
        const Entry& entry = Entries[i];
        texts_[i] = entry.translated ? translate(entry.source) : entry.source;
        if (entry.padded) texts_[i] += "    ";
    }
}

const std::string& MessageText(int index)
{
    static const MessageTable table(TranslateText);
    return table.Text(index);
}
