// The first comma outside every parenthesis: "(" opens one and ")" closes
// one, and a comma is top-level in a text where as many are open before it
// as before the text's start (the count may fall below that; quotes do not
// matter). This is the one place that rule is written.
//
// The finder answers it for any piece of one text in logarithmic
// time. Each level of a nested query is a piece a little shorter than the
// one around it, and searching each anew would cost the square of the
// query's length: 10,000 nested calls are 10,000 searches of 100 KB.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

class vesszoKereso {
 public:
  explicit vesszoKereso(std::string_view szoveg);

  // The index in `darab` of its first top-level comma, or -1.
  // REQUIRES: `darab` is a view into the text given to the constructor.
  std::ptrdiff_t elsoVesszo(std::string_view darab) const;

 private:
  std::string_view szoveg_;
  // The parentheses open before each position: "(" adds one, ")" takes one.
  std::vector<std::ptrdiff_t> melyseg_;
  // The positions of the commas at each depth, in order.
  std::unordered_map<std::ptrdiff_t, std::vector<std::size_t>> vesszok_;
};

// The index of the first top-level comma of a text on its own, or -1.
std::ptrdiff_t elsoVesszo(std::string_view szoveg);
