#include "app/domino_app.h"

int main(int argc, char** argv) {
  CDominoApp app(argc, argv);
  return app.Run();
}
