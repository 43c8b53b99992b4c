// Particles, the star field and the menu background.
#include "GameFixture.h"

namespace {

using Particles = GameFixture;

TEST_F(Particles, ThrowFillsTheFirstFreeSlotAndAFullPoolDropsIt) {
  ThisGame.Particles[0][PartKind] = 1;
  ThisGame.ThrowParticle(10, 20, 90, 13, 2, 90, 2);
  const float* p = ThisGame.Particles[1];
  EXPECT_EQ(p[PartKind], 2);
  EXPECT_NEAR(p[PartVX], 2, 1e-5);
  EXPECT_NEAR(p[PartVY], 0, 1e-5);
  EXPECT_GE(p[PartFrame], 12) << "row 13 is row 1";
  EXPECT_LE(p[PartFrame], 23);
  for (int i = 0; i < ParticlesUsed; i++) ThisGame.Particles[i][PartKind] = 1;
  ThisGame.ThrowParticle(0, 0, 0, 0, 3, 0, 1);
  EXPECT_EQ(ThisGame.Particles[ParticlesUsed][PartKind], 0) << "records past 256 stay free";
}

} // namespace
