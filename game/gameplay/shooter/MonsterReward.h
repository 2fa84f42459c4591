#pragma once

// A monster's own reward; kills pay coins from the level and monster rows instead.
struct MonsterReward {
  int rewardID = 0;
  int rewardCount = 0;
};
