#pragma once
// The help window's thirteen topics: their captions and places in the topic list, and the texts
// of topics 0 to 11 (topic 12, "About", has its own page).

#include <QString>

#include <array>

constexpr int HelpTopicCount = 13;
constexpr int HelpTopicAbout = 12;

struct HelpTopic {
  const char *caption; // "&&" shows as one "&"
  int left;            // twips inside the topic list
  int top;
  int height; // room for the lines a long caption wraps onto
};

extern const std::array<HelpTopic, HelpTopicCount> HelpTopics;

// The text of topic 0 to 11: paragraphs separated by an empty line, the items of a list on lines
// of their own, lines ended by CR LF. Another index throws std::out_of_range.
QString HelpTopicText(int topic);
