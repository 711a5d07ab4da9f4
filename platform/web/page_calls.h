#pragma once

#include <functional>
#include <string>

// The page and the program talk through numbered calls: the program keeps
// what is to run when the page calls (a box answered, a timer run out, a
// control's event) under a number, and the page passes text through one
// buffer.
namespace Page {
using Answer = std::function<void(int value, const std::string &text)>;

// Kept until the page calls it once.
int expect(Answer answer);
// Kept until forgotten.
int listen(Answer answer);
void forget(int id);
// What the call under way gives back to the page (0 unless set).
void reply(int value);
// The text the page last put in the buffer.
const std::string &received();
}

extern "C" {
// The page's side: room for a text of that many bytes, then a call, which
// gives back the reply.
char *nr_buffer(int bytes);
int nr_answer(int id, int value);
}
