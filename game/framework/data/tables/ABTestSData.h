/*
 * Holds one experiment row whose Bind ties each column name to the field that the JSON or CSV
 * reader fills.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/framework/data/StaticData.h"
#include "game/framework/data/TableColumns.h"

// An experiment of the "abtest" table; group1..group5 read value "-" label.
struct ABTestSData : StaticData {
  static constexpr std::string_view kTypeName = "ABTestSData";

  std::string name;
  std::string div;
  std::string key;
  // The spellings "andoid" and "andriod" are part of the column names passed to Bind. Correcting
  // one there but not in the table would raise no error: the column would count as absent and the
  // field would stay 0.
  int do_exp_in_andoid = 0;
  int do_exp_in_ios = 0;
  int default_andriod_exp_group = 0;
  int default_ios_exp_group = 0;
  int default_editor_exp_group = 0;
  int group_count = 0;
  // A group column that the table lacks leaves its string empty.
  std::string group1;
  std::string group2;
  std::string group3;
  std::string group4;
  std::string group5;

  void Bind(TableColumns& c) {
    c.String("name", name);
    c.String("div", div);
    c.String("key", key);
    c.Int("do_exp_in_andoid", do_exp_in_andoid);
    c.Int("do_exp_in_ios", do_exp_in_ios);
    c.Int("default_andriod_exp_group", default_andriod_exp_group);
    c.Int("default_ios_exp_group", default_ios_exp_group);
    c.Int("default_editor_exp_group", default_editor_exp_group);
    c.Int("group_count", group_count);
    c.String("group1", group1);
    c.String("group2", group2);
    c.String("group3", group3);
    c.String("group4", group4);
    c.String("group5", group5);
  }
};
