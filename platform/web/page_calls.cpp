#include "page_calls.h"

#include <emscripten/emscripten.h>

#include <map>

namespace {
struct Waiting
{
    Page::Answer answer;
    bool once;
};

// The page reaches the program only through exported functions: what they
// reach lives here, for the program's whole life.
struct Calls
{
    std::map<int, Waiting> waiting;
    std::string buffer;
    int last = 0;
    int reply = 0;
};

Calls &calls()
{
    static Calls c;
    return c;
}

int keep(Page::Answer answer, bool once)
{
    Calls &c = calls();
    c.waiting.emplace(++c.last, Waiting{std::move(answer), once});
    return c.last;
}
}

int Page::expect(Answer answer)
{
    return keep(std::move(answer), true);
}

int Page::listen(Answer answer)
{
    return keep(std::move(answer), false);
}

void Page::forget(int id)
{
    calls().waiting.erase(id);
}

void Page::reply(int value)
{
    calls().reply = value;
}

const std::string &Page::received()
{
    return calls().buffer;
}

EMSCRIPTEN_KEEPALIVE char *nr_buffer(int bytes)
{
    calls().buffer.assign(std::size_t(bytes), '\0');
    return calls().buffer.data();
}

EMSCRIPTEN_KEEPALIVE int nr_answer(int id, int value)
{
    Calls &c = calls();
    const auto found = c.waiting.find(id);
    if (found == c.waiting.end())
        return 0;
    const int outer = c.reply;   // a call may come inside another one
    c.reply = 0;
    if (found->second.once) {
        const Page::Answer answer = std::move(found->second.answer);
        c.waiting.erase(found);
        answer(value, c.buffer);
    } else {
        // A copy: the call may forget its own listener (a new game rebuilds the controls).
        const Page::Answer answer = found->second.answer;
        answer(value, c.buffer);
    }
    const int reply = c.reply;
    c.reply = outer;
    return reply;
}
