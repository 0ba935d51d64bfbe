/*
 * Checks what goods look like through the materials, child objects and mesh of their scene nodes.
 * Each fixture test fills a level, may mark goods in the model before the views load, then calls
 * the view and reads the materials back. Material order matters here: the model's own material
 * comes first and extra layers such as gold or outline follow it. The last test needs no level and
 * works on a bare mesh.
 */
#include "engine/scene3d/shapes.h"
#include "play/ports/gold_look_port.h"
#include "play/views/outline_3d.h"
#include "play/views/states/resting_states.h"
#include "puzzle/special/special_block_create.h"
#include "shown_level.h"

namespace play {
namespace {

using engine::Shading;
using puzzle::Product;
using puzzle::ProductExtra;

using ProductLooks = ShownLevel;

// Stands in for the gold effects and counts what is on loan: each pop adds one and each return
// takes one off, so zero means that everything borrowed has come back.
struct Gold : GoldLookPort {
  int GoldProductHitPoint() override { return 3; }
  engine::MaterialPtr GetGoldMaterial() override { return material; }
  engine::TexturePtr GetGoldMaterialTexture(int) override { return cracks; }
  engine::SceneObject* PopGoldLightEffect(engine::SceneObject* parent) override {
    ++lights;
    return parent->AddChild("Light");
  }
  void BackGoldLightEffect(engine::SceneObject*) override { --lights; }
  engine::SceneObject* PopGoldBreakEff(const glm::vec3&) override {
    ++breaks;
    return engine::Engine::Current().CreateObject("Break");
  }
  void BackGoldBreakEff(engine::SceneObject*) override { --breaks; }

  engine::MaterialPtr material = std::make_shared<engine::Material>();
  engine::TexturePtr cracks = std::make_shared<engine::Texture>(1, 1);
  int lights = 0, breaks = 0;
};

TEST_F(ProductLooks, QuestionMarkHidesTheColoursUntilRevealed) {
  Build(kTwoRows);
  Product* product = InRow(false);
  product->SetProductExtra(ProductExtra::QuestionMarkBlock);
  LoadViews();
  // The product stands in the back row, so the block's colour is expected multiplied by the back
  // row's tint.
  const engine::Color block = puzzle::OutQuestionMarkBlockRule::GetQuestionMarkBlockMaterial()->color;
  EXPECT_FALSE(MaterialsOf(product).front()->vertexColors);
  EXPECT_EQ(MaterialsOf(product).front()->color, block * ProductViewStateBack::BackColor);
  ASSERT_TRUE(ViewOf(product).Node()->Find("QuestionMark"));

  ViewOf(product).FromQuestionMarkBlockToNone();
  Pass(0.01f);
  EXPECT_TRUE(MaterialsOf(product).front()->vertexColors);
  EXPECT_FALSE(ViewOf(product).Node()->Find("QuestionMark"));
}

TEST_F(ProductLooks, GoldCracksWithEachHitAndComesOffAtTheLast) {
  Gold& gold = engine::Provide<GoldLookPort>(std::make_unique<Gold>());
  Build(kThreeTriples);
  const puzzle::ProductList goods = Triple();
  for (Product* product : goods) product->SetProductExtra(ProductExtra::Gold);
  LoadViews();
  EXPECT_EQ(gold.lights, 3);

  // With 3 hit points, 2 left means one hit. The cracks must show on this product alone although
  // the port hands the same material to all three, so each view has to texture a copy of its own.
  ViewOf(goods[0]).SetGoldInfo(2);
  EXPECT_EQ(MaterialsOf(goods[0]).back()->baseMap, gold.cracks);
  EXPECT_FALSE(MaterialsOf(goods[1]).back()->baseMap);
  ViewOf(goods[0]).SetGoldInfo(0);
  EXPECT_EQ(MaterialsOf(goods[0]).size(), 1u);
  EXPECT_EQ(gold.lights, 2);
  // Both SetGoldInfo calls, the one to 2 and the one to 0, popped a break effect, and neither
  // effect has been returned yet.
  EXPECT_EQ(gold.breaks, 2);

  view_->Destroy();
  // The break effects come back only after a delay, so the clock runs on for 2.1 s; they must be
  // returned even though the views that popped them are gone.
  world_.Seconds(2.1);
  EXPECT_EQ(gold.lights, 0);
  EXPECT_EQ(gold.breaks, 0);
}

TEST_F(ProductLooks, SwappedModelTakesThePlaceOfTheOldOneInMidGlide) {
  Show(kTwoRows);
  Product* product = InRow(false);
  ProductView& view = ViewOf(product);
  view.SetState(State::MovingFront);
  Pass(0.1f);
  const glm::vec3 position = view.WorldPosition();

  // The old model goes before the config changes, and the new one must appear where the glide had
  // got to, not at the start or the end of it.
  view.DestroyProductObject();
  product->ChangeConfig(data::ConfigManager::GetConfig<puzzle::ProductDataConfig>()->GetRowData(1000));
  product->SetProductExtra(ProductExtra::SpecialReward);
  view.UpdateProductObject(true);
  EXPECT_EQ(view.Node()->Name(), "RewardBox");
  EXPECT_TRUE(view.Node()->Find("SpecialBlockLoopEffect"));
  EXPECT_TRUE(Near(view.WorldPosition(), position));

  view.UpdateProductObject(false);
  EXPECT_EQ(view.CurrentState(), State::None);
  EXPECT_FALSE(view.Node()->ActiveSelf());
}

TEST_F(ProductLooks, OutlineComesAndGoesWithoutPilingUp) {
  Show(kThreeTriples);
  Product* product = InRow(true);
  ProductView& view = ViewOf(product);
  view.AddOutLine();
  view.RemoveOutLine();
  view.AddOutLine();
  // A second call without a removal between must add nothing: the list stays at the product's own
  // material, the mask and the fill. The change of state that follows must keep those layers too.
  view.AddOutLine();
  view.SetState(State::Front);
  ASSERT_EQ(MaterialsOf(product).size(), 3u);
  EXPECT_EQ(MaterialsOf(product)[1]->name, "OutlineMask (Instance)");

  const engine::MaterialPtr fill = MaterialsOf(product)[2];
  view.Node()->GetComponent<Outline3D>()->SetOutlineWidth(5);
  // The width is stored first and reaches the material with the next step, so it still differs
  // here.
  EXPECT_NE(fill->outlineWidth, 5);
  Pass(0.01f);
  EXPECT_EQ(fill->outlineWidth, 5);

  const engine::Mesh& mesh = *view.Node()->GetComponent<engine::MeshRenderer>()->SharedMesh();
  const uint32_t version = mesh.Version();
  // Another product with the same ID gets its outline from the same mesh, which must not be
  // written a second time.
  ViewOf(Triple()[1]).AddOutLine();
  EXPECT_EQ(mesh.Version(), version);

  view.RemoveOutLine();
  ASSERT_EQ(MaterialsOf(product).size(), 1u);
  EXPECT_EQ(MaterialsOf(product).front()->shading, Shading::Lit);
}

TEST(OutlineNormals, AreSharedByVerticesAtOnePlaceOnly) {
  const engine::MeshPtr box = engine::shapes::Box({2, 2, 2}, 0).ToMesh();
  // No other vertex lies at this point, so it must keep its own normal. At a box corner such as
  // (1, 1, 1) three faces meet, and their normals average to the direction of the corner itself,
  // about (0.58, 0.58, 0.58).
  box->vertices.push_back({{5, 0, 0}, {0, 1, 0}, {}, {}});
  const std::vector<glm::vec3> normals = Outline3D::SmoothNormals(*box);
  EXPECT_TRUE(Near(normals.front(), glm::normalize(box->vertices.front().position)));
  EXPECT_TRUE(Near(normals.back(), {0, 1, 0}));
}

}  // namespace
}  // namespace play
