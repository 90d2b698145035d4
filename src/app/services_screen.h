#pragma once
// "ServiceBench": a developer screen with one button per platform-service request, which
// lists the answers as they arrive, so a person or a script can try every outcome.

namespace korvallo {
class Node;
void BuildServicesScreen(Node& root);
}  // namespace korvallo
