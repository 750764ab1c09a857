// Who holds what in the domino table: each table its own light, and the climb from a picked
// piece to the domino that carries it.
#include <gtest/gtest.h>

#include <memory>

#include "scene3d/domino_table.h"
#include "tests/scene3d/table_testing.h"

namespace {

void Build(CDominoTable& table) {
  int set = 1;
  table.BuildTableScene(set, 1);
}

TEST(DominoTableOwnership, TwoLiveTablesEachKeepTheirLight) {
  CDominoTable first;
  Build(first);
  C3dDirLight* firstLight = first.TableLight();
  ASSERT_NE(firstLight, nullptr);
  {
    CDominoTable second;
    Build(second);
    C3dDirLight* secondLight = second.TableLight();
    ASSERT_NE(secondLight, nullptr);
    EXPECT_NE(secondLight, firstLight);
    EXPECT_TRUE(secondLight->HasAncestor(second.GetScene()));
    // Building the second table left the first scene lit as it was.
    EXPECT_EQ(first.TableLight(), firstLight);
    EXPECT_TRUE(firstLight->HasAncestor(first.GetScene()));
    EXPECT_FALSE(firstLight->HasAncestor(second.GetScene()));
    EXPECT_EQ(first.GetScene()->frame->ChildFrames().size(), 2u);
    EXPECT_EQ(second.GetScene()->frame->ChildFrames().size(), 2u);
  }
  // Nor did the second table's end take it away.
  EXPECT_TRUE(firstLight->HasAncestor(first.GetScene()));
  ASSERT_TRUE(firstLight->light);
  EXPECT_EQ(firstLight->frame->Lights().size(), 1u);
  EXPECT_EQ(first.GetScene()->frame->ChildFrames().size(), 2u);
}

TEST(DominoTableOwnership, DominoOfClimbsFromAPieceToItsDomino) {
  CDominoTable table;
  Build(table);
  table.PlaceDomino(5, 1, 2, C3dTriple(0, -6.7, 19), 1, false);
  table.PlaceDomino(6, 3, 3, C3dTriple(2, -6.7, 19), 0, false);
  C3dShape* five = table.Domino(5);
  C3dShape* six = table.Domino(6);

  CDominoTable other;
  Build(other);
  other.PlaceDomino(5, 1, 2, C3dTriple(0, -6.7, 19), 1, false);
  C3dShape loose;
  // A shape in the scene that is no domino.
  auto* stray = new C3dShape();
  table.GetScene()->ownedFrames.AddTail(stray);
  table.GetScene()->AddChild(stray);

  struct Case {
    const char* what;
    C3dShape* shape;
    C3dShape* expected;
  };
  const Case cases[] = {
      {"body", five, five},
      {"pip", Pieces(five, "Sphere (Clone)").at(0), five},
      {"last pip", Pieces(five, "Sphere (Clone)").at(2), five},
      {"bar", Pieces(five, "Tube (Clone)").at(0), five},
      {"pip of a face-down domino", Pieces(six, "Sphere (Clone)").at(5), six},
      {"domino not yet placed", table.Domino(9), table.Domino(9)},
      {"body prototype", table.GetShape(CDominoTable::BODY_PROTOTYPE), nullptr},
      {"pip prototype", table.GetShape(CDominoTable::PIP_PROTOTYPE), nullptr},
      {"shape in the scene", stray, nullptr},
      {"shape in no scene", &loose, nullptr},
      {"other table's domino", other.Domino(5), nullptr},
      {"other table's pip", Pieces(other.Domino(5), "Sphere (Clone)").at(0), nullptr},
      {"nothing", nullptr, nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(table.DominoOf(c.shape), c.expected) << c.what;
}

}  // namespace
