#include "core/lists/list_pair.h"
#include "toolkit/text_compare.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

namespace {

// The toolkit's sorted list control, walked as the control walks: an added item goes after every
// item that compares less than or equal to it.
int ToolkitPlace(const QStringList &sorted, const QString &item) {
  int at = 0;
  while (at < sorted.size() && tk::CompareIgnoringCase(sorted[at], item) <= 0)
    ++at;
  return at;
}

QStringList NamesOf(const ListPair &pair) {
  QStringList names;
  for (int i = 0; i < pair.Count(); ++i)
    names << pair.Names.At(i);
  return names;
}

QStringList PathsOf(const ListPair &pair) {
  QStringList paths;
  for (int i = 0; i < pair.Paths.Count(); ++i)
    paths << pair.Paths.At(i);
  return paths;
}

// Names in no order, with case variants, exact repeats, accents, symbols and letters whose case
// folding is not a plain lower-casing.
const QStringList kMixedNames = {
    "notes",  "Notes",   "NOTES",   "b",       "a",           "Ab",    "aB",    "Calc",  "calc.exe",
    "Straße", "STRASSE", "strasse", "Σίσυφος", "σίσυφοσ",     "Ärger", "ärger", "arger", "z",
    "_tool",  "1st",     "10th",    "",        " lead",       "notes", "Zebra", "zeb",   "ǅemal",
    "ǆemal",  "Ǆemal",   "k",       "K",       "\u212Aelvin", "kelvin"};

TEST(NameListOrder, PlacesEveryNameWhereTheToolkitsSortedListPlacesIt) {
  NameList names;
  QStringList reference;
  for (const QString &name : kMixedNames) {
    const int expected = ToolkitPlace(reference, name);
    reference.insert(expected, name);
    EXPECT_EQ(names.Add(name), expected) << name.toStdString();
  }
  for (int i = 0; i < reference.size(); ++i)
    EXPECT_EQ(names.At(i), reference[i]) << i;
}

// Every search of the sorted list answers as a walk from index 0 would.
TEST(NameListSearch, AgreesWithAWalkFromTheStart) {
  NameList names;
  for (const QString &name : kMixedNames)
    names.Add(name);
  QStringList probes = kMixedNames;
  probes << "NOTE"
         << "no"
         << "N"
         << "str"
         << "STRAS"
         << "σ"
         << "Σ"
         << "ä"
         << "kel"
         << "KEL"
         << "y"
         << "zz"
         << "0"
         << "absent"
         << ""
         << "Z";
  for (const QString &probe : probes) {
    SCOPED_TRACE(probe.toStdString());
    int exact = -1, ignoringCase = -1, prefix = -1;
    for (int i = names.Count() - 1; i >= 0; --i) {
      const QString &entry = names.At(i);
      if (entry == probe)
        exact = i;
      if (tk::CompareIgnoringCase(entry, probe) == 0)
        ignoringCase = i;
      if (tk::FoldCase(entry).startsWith(tk::FoldCase(probe)))
        prefix = i;
    }
    EXPECT_EQ(names.FindExact(probe), exact);
    EXPECT_EQ(names.FindIgnoringCase(probe), ignoringCase);
    EXPECT_EQ(names.FirstStartingWith(probe), prefix);
  }
}

struct InsertCase {
  const char *what;
  QStringList names; // listed, in sorted order, each with path "p" + name
  QString name;      // added with path "new"
  QStringList expectedNames;
  QStringList expectedPaths;
};

class PairInsertion : public testing::TestWithParam<InsertCase> {};

TEST_P(PairInsertion, KeepsEveryPathBesideItsName) {
  const InsertCase &c = GetParam();
  ListPair pair;
  for (const QString &name : c.names)
    pair.Insert(name, "p" + name);
  pair.Insert(c.name, "new");
  EXPECT_EQ(NamesOf(pair), c.expectedNames);
  EXPECT_EQ(PathsOf(pair), c.expectedPaths);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PairInsertion,
    testing::Values(
        InsertCase{"between", {"a", "c"}, "b", {"a", "b", "c"}, {"pa", "new", "pc"}},
        InsertCase{"first", {"b", "c"}, "A", {"A", "b", "c"}, {"new", "pb", "pc"}},
        InsertCase{"last", {"a", "b"}, "C", {"a", "b", "C"}, {"pa", "pb", "new"}},
        InsertCase{"into an empty pair", {}, "x", {"x"}, {"new"}},
        InsertCase{"after a name equal ignoring case",
                   {"notes"},
                   "Notes",
                   {"notes", "Notes"},
                   {"pnotes", "new"}},
        // Two files can bring the same name: a case variant between the two keeps its path.
        InsertCase{"an exact repeat past a case variant",
                   {"X", "x"},
                   "X",
                   {"X", "x", "X"},
                   {"pX", "px", "new"}}),
    [](const testing::TestParamInfo<InsertCase> &c) {
      return QString(c.param.what).replace(' ', '_').toStdString();
    });

TEST(PairRemoval, RefusesAnIndexOutsideTheListAndChangesNothing) {
  ListPair pair;
  pair.Insert("a", "pa");
  pair.Insert("b", "pb");
  for (int bad : {-1, 2, 100}) {
    EXPECT_THROW(pair.RemoveAt(bad), std::out_of_range) << bad;
    EXPECT_THROW((void)pair.Names.At(bad), std::out_of_range) << bad;
  }
  EXPECT_EQ(NamesOf(pair), QStringList({"a", "b"}));
  EXPECT_EQ(PathsOf(pair), QStringList({"pa", "pb"}));
  pair.RemoveAt(0);
  EXPECT_EQ(NamesOf(pair), QStringList({"b"}));
  EXPECT_EQ(PathsOf(pair), QStringList({"pb"}));
}

// A window mirrors a list by applying each change it is told of; after any mix of changes the
// mirror holds what the list holds.
TEST(ListObservation, AMirrorFollowingTheChangesEqualsTheList) {
  ListPair pair;
  QStringList names, paths;
  auto follow = [](QStringList &mirror, const ObservedList &list) {
    return [&mirror, &list](const ListChange &change) {
      switch (change.kind) {
      case ListChange::Inserted:
        mirror.insert(change.index, list.At(change.index));
        break;
      case ListChange::Removed:
        mirror.removeAt(change.index);
        break;
      case ListChange::Cleared:
        mirror.clear();
        break;
      case ListChange::Replaced:
        mirror.clear();
        for (int i = 0; i < list.Count(); ++i)
          mirror << list.At(i);
        break;
      }
    };
  };
  pair.Names.Observe(follow(names, pair.Names));
  pair.Paths.Observe(follow(paths, pair.Paths));

  for (const QString name : {"m", "A", "z", "b", "M"})
    pair.Insert(name, "p" + name);
  pair.RemoveAt(2);
  pair.Insert("c", "pc");
  EXPECT_EQ(names, NamesOf(pair));
  EXPECT_EQ(paths, PathsOf(pair));
  pair.InsertAll({{"B", "pB"}, {"a", "pa2"}});
  EXPECT_EQ(names, NamesOf(pair));
  EXPECT_EQ(paths, PathsOf(pair));
  pair.Clear();
  pair.Insert("q", "pq");
  EXPECT_EQ(names, QStringList({"q"}));
  EXPECT_EQ(paths, QStringList({"pq"}));
}

// Many items at once (a list file read whole) stand where inserting them one by one in their
// order would put them, each path beside its own name, into an empty list and one already filled,
// and the observers are told once.
TEST(ListPairInsertAll, PlacesEveryItemAsInsertingThemOneByOneWould) {
  const auto itemsOf = [](const QStringList &names, const QString &tag) {
    std::vector<ListItemText> items;
    for (int i = 0; i < names.size(); ++i)
      items.push_back({names[i], tag + QString::number(i)});
    return items;
  };
  const QStringList before[] = {{}, {"notes", "b", "Zebra", "notes", "k"}};
  for (const QStringList &listed : before) {
    SCOPED_TRACE(listed.join(",").toStdString());
    ListPair one, all;
    for (const ListItemText &item : itemsOf(listed, "old")) {
      one.Insert(item.name, item.path);
      all.Insert(item.name, item.path);
    }
    for (const ListItemText &item : itemsOf(kMixedNames, "new"))
      one.Insert(item.name, item.path);
    int told = 0;
    all.Names.Observe([&](const ListChange &change) {
      ++told;
      EXPECT_EQ(change.kind, ListChange::Replaced);
    });
    all.InsertAll(itemsOf(kMixedNames, "new"));
    EXPECT_EQ(NamesOf(all), NamesOf(one));
    EXPECT_EQ(PathsOf(all), PathsOf(one));
    EXPECT_EQ(told, 1);
  }
}

} // namespace
