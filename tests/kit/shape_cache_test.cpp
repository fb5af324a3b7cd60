/*
 * Takes shapes from a property list through the shape cache to real Box2D fixtures, and checks
 * what comes out. The helpers build entries in memory; load writes them to a temporary file and
 * has the cache read it, and fixturesOf puts the named shape on a fresh dynamic body. The cache is
 * a shared singleton, so it is reset between tests and between loads. Expected masses and points
 * rest on the ptm_ratio of 32 that load writes.
 */
#include "kit/shape_cache.h"

#include <fstream>

#include "support/journey.h"
#include "support/log_tap.h"

namespace tortelane {
namespace {

using namespace testing;
using List = Plist::Array;
using Table = Plist::Dictionary;

Plist text(std::string words) { return Plist(std::move(words)); }

Plist outline(std::initializer_list<const char*> corners) {
  List points;
  for (const char* corner : corners) points.push_back(text(corner));
  return Plist(points);
}

// Spacing and decimals vary from corner to corner, so the parser has to accept each form. At 32 to
// the metre, a side is 64 / 32 = 2 m.
const Plist kSquare = outline({"{ -32,-32 }", "{32, -32}", "{32.0,32.0}", "{-32,32}"});

Table polygons(List outlines) {
  return {{"fixture_type", text("POLYGON")}, {"polygons", Plist(std::move(outlines))}};
}

// The centre {64, -16} becomes (2, -0.5) in metres, and a radius of 16 becomes 0.5.
Table circle(double radius) {
  return {{"fixture_type", text("CIRCLE")},
          {"circle", Plist(Table{{"radius", Plist(radius)}, {"position", text("{64, -16}")}})}};
}

struct Shapes : Test {
  // The cache outlives the test, so it is emptied here, while the world and the host still exist.
  ~Shapes() override { cache.reset(); }

  std::vector<b2Fixture*> fixturesOf(std::string_view shape) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    b2Body& body = *world.CreateBody(&definition);
    cache.addFixturesToBody(body, shape);
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* each = body.GetFixtureList(); each; each = each->GetNext()) {
      fixtures.push_back(each);
    }
    return fixtures;
  }

  /// Loads a file of one shape, twice as the scenes do, and makes a body of it.
  std::vector<b2Fixture*> load(std::initializer_list<Table> entries) {
    const Table shape{{"anchorpoint", text("{0.25, 1}")},
                      {"fixtures", Plist(List(entries.begin(), entries.end()))}};
    const Table file{{"metadata", Plist(Table{{"ptm_ratio", Plist(32.0)}})},
                     {"bodies", Plist(Table{{"shape", Plist(shape)}})}};
    const std::string path = folder.path() + "/shapes.plist";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cache opens it.
    std::ofstream(path) << Plist(file).toXml();
    // Repeated calls reuse one path and one shape name; without the reset a later load could be
    // answered with earlier fixtures.
    cache.reset();
    cache.addShapesWithFile(path);
    cache.addShapesWithFile(path);
    return fixturesOf("shape");
  }

  HeadlessHost host{{}};
  TemporaryFolder folder;
  LogTap log;
  ShapeCache& cache = ShapeCache::getInstance();
  b2World world{{0, -10}};
};

TEST_F(Shapes, EachPolygonBecomesAFixtureWithTheEntrysSettings) {
  Table entry = polygons({kSquare, kSquare, kSquare});
  entry.merge(Table{{"density", Plist(2.0)},
                    {"friction", Plist(0.5)},
                    {"restitution", Plist(0.25)},
                    {"isSensor", Plist(1LL)},
                    {"filter_categoryBits", Plist(4LL)},
                    {"filter_maskBits", Plist(6LL)},
                    {"filter_groupIndex", Plist(-3LL)},
                    {"id", Plist(9LL)}});
  const auto fixtures = load({entry});

  ASSERT_THAT(fixtures, SizeIs(3));
  // Three fixtures of density 2 and area 4 weigh 24. Box2D counts sensors towards the mass as
  // well.
  EXPECT_FLOAT_EQ(fixtures[0]->GetBody()->GetMass(), 3 * 2 * 4) << "three squares of 2 m by 2 m";
  for (b2Fixture* fixture : fixtures) {
    EXPECT_EQ(fixture->GetFriction(), 0.5f);
    EXPECT_EQ(fixture->GetRestitution(), 0.25f);
    EXPECT_TRUE(fixture->IsSensor());
    EXPECT_THAT(fixture->GetFilterData(), FieldsAre(4, 6, -3));
    EXPECT_EQ(fixture->GetUserData().pointer, 9);
  }
  EXPECT_EQ(cache.anchorPointForShape("shape"), (Vec2{0.25f, 1}));
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Shapes, ACircleIsMeasuredInMetres) {
  const auto fixtures = load({circle(16)});
  ASSERT_THAT(fixtures, SizeIs(1));
  // The right edge is at 2 + 0.5 = 2.5, so the two points straddle it. The world is never stepped,
  // which keeps the body at the origin.
  EXPECT_TRUE(fixtures[0]->TestPoint({2.45f, -0.5f}));
  EXPECT_FALSE(fixtures[0]->TestPoint({2.55f, -0.5f}));
}

TEST_F(Shapes, WhatBox2DWouldRejectIsLoggedAndSkipped) {
  // In order: an unknown type, no radius, two corners, corners in one line, corners so close that
  // Box2D welds them, an unreadable corner, an area that overflows a float, and nine corners where
  // Box2D by default takes eight.
  const Table broken[] = {
      {{"fixture_type", text("STAR")}},
      circle(0),
      polygons({outline({"{0,0}", "{32,0}"})}),
      polygons({outline({"{0,0}", "{32,32}", "{64,64}"})}),
      polygons({outline({"{0,0}", "{0.01,0}", "{0,32}"})}),
      polygons({outline({"{0,0}", "{32,0}", "{a,b}"})}),
      polygons({outline({"{0,0}", "{1e30,0}", "{0,1e30}"})}),
      polygons({outline({"{0,0}", "{10,1}", "{20,4}", "{30,9}", "{40,16}", "{50,25}", "{60,36}",
                         "{70,49}", "{80,64}"})}),
  };
  for (const Table& entry : broken) {
    SCOPED_TRACE(Plist(entry).toXml());
    log.lines.clear();
    // The sound square after the broken entry must survive, and the single log line must hold
    // although load reads the file twice.
    EXPECT_THAT(load({entry, polygons({kSquare})}), SizeIs(1));
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("skipped")));
  }

  EXPECT_THAT(fixturesOf("nobody"), IsEmpty());
  EXPECT_THAT(log.lines.back(), HasSubstr("nobody"));
}

TEST_F(Shapes, EveryShippedShapeGivesABodyWithWeight) {
  for (const char* file : {"FruitsBody.plist", "PhysicData.plist"}) {
    cache.addShapesWithFile(file);
    const Table bodies = assets().dictionary(file)["bodies"].entries();
    EXPECT_THAT(bodies, Not(IsEmpty()));
    for (const auto& [name, shape] : bodies) {
      const auto fixtures = fixturesOf(name);
      ASSERT_THAT(fixtures, Not(IsEmpty())) << name;
      EXPECT_GT(fixtures[0]->GetBody()->GetMass(), 0) << name;
    }
  }
  EXPECT_THAT(log.lines, IsEmpty());
}

}  // namespace
}  // namespace tortelane
