// The score exchange: the best and latest score of each board go up, scrambled;
// the online top five of each board come back and fill the online tables.
#include <algorithm>
#include <cstring>

#include "MyGame.h"
#include "SaveFormat.h"
#include "ScoreServer.h"

std::string ScoreHost = BRIMBLE_SCORE_HOST;
int ScorePort = BRIMBLE_SCORE_PORT;

namespace {

const char Separator = '{';
const char BlockTag[] = "OnlineScores";

// Boards that fit in the tables, whatever BoardCount says.
int Boards(const MyGame& g) { return std::clamp(g.BoardCount, 0, ScoreEntries / BoardStride - 1); }

std::string Payload(MyGame& g, int kind) {
  std::string text = IdentityText(g) + Separator + g.ShowName() + Separator +
                     g.fstr("%04d{%04d{%04d{", g.GameNum, g.GameVersion, kind);
  for (int board = 1; board <= Boards(g); board++) {
    int best = g.ScoreTable[board * BoardStride + BestScoreSlot];
    int latest = g.ScoreTable[board * BoardStride + LatestScoreSlot];
    if (latest == 0 && best > 0) latest = 1;
    text += g.fstr("%d{%d{", best, latest);
  }
  return text + "VARN{";
}

// Block j of the reply holds board j + 1; a block without its tag changes nothing.
void ReadBoard(MyGame& g, const std::string& reply, int j) {
  int f = OnlineBlockFields * j + 1;
  if (g.Split(reply, Separator, f) != BlockTag) return;
  g.OnlineValid = 1;
  for (int k = 0; k < OnlineEntries; k++) {
    int slot = (j + 1) * BoardStride + k;
    std::string name = g.Split(reply, Separator, f + 4 * k + 2);
    memset(g.OnlineName[slot], 0, OnlineNameKept);
    memcpy(g.OnlineName[slot], name.data(), std::min<size_t>(name.size(), OnlineNameKept));
    g.OnlineScore[slot] = g.StrToInt(g.Split(reply, Separator, f + 4 * k + 3));
  }
}

} // namespace

void MyGame::SendScores(int kind) {
  OnlineValid = 0;
  if (!HasName()) return; // without a name nothing is sent
  std::string payload = ScrambleTxt(Payload(*this, kind));
  Print("Sending Highscores");
  SetHttpPort(ScorePort);
  std::string reply = GetURL(ScoreHost, fstr("Scores.php?Game=%04d&Score=", GameNum), payload);
  if (static_cast<int>(reply.size()) < ReplyShortest) return;
  for (int j = 0; j < Boards(*this); j++) ReadBoard(*this, reply, j);
}
