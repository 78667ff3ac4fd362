/*
 * Issues the day's tickets, tracks the one that hangs and picks the one the arrows hang next.
 * addTicket appends with rising numbers, and getNextTicket relies on that order when it passes the
 * open numbers to nextTicketNumber. Tickets leave through removeTicket or, all together, through
 * onDestroy; after that the methods that change or update tickets return early.
 */
#include "managers/TicketManager.h"

#include <algorithm>

#include "core/GameModule.h"
#include "models/Customer.h"
#include "models/Ticket.h"
#include "screens/GameHUD.h"

namespace ph {

// Looks for the nearest open number in the given direction and wraps at either end. With 1, 3 and
// 4 open and 4 issued, going on from 1 wants 2 and finds 3; going on from 4 wants 5, which becomes
// 0 and finds 1.
int TicketManager::nextTicketNumber(const std::vector<int>& open, int highestIssued, int current, int direction) {
  if (open.empty()) return 0;
  int wanted = current + direction;
  if (wanted <= 0) {
    // Going back from 1 wants 0, which becomes 8; the reverse search then takes the last open
    // number not above it.
    wanted = 8;
  } else if (wanted > highestIssued) {
    wanted = 0;
  }
  int found = 0;
  if (direction == 1) {
    const auto at = std::find_if(open.begin(), open.end(), [&](int n) { return n >= wanted; });
    found = at != open.end() ? *at : open.front();
  } else {
    const auto at = std::find_if(open.rbegin(), open.rend(), [&](int n) { return n <= wanted; });
    found = at != open.rend() ? *at : open.back();
  }
  // With a single open ticket that already hangs, the search comes back to it, and 0 tells the
  // caller to change nothing.
  return found == current ? 0 : found;
}

TicketManager::TicketManager(GameModule& game) : GameObject(game) { setupManager(); }

void TicketManager::setupManager() {
  // ticketNumber is left alone, so a repeated call does not start the numbering again.
  tickets.clear();
  hangerTicket.reset();
}

std::shared_ptr<Ticket> TicketManager::addTicket(int customerType, Ref<Customer> customer) {
  if (isDestroyed()) return nullptr;
  if (const std::shared_ptr<Ticket> hanging = hangerTicket.get()) hanging->moveToLine();
  auto ticket = std::make_shared<Ticket>(*gameObj, customerType, ticketNumber + 1, std::move(customer));
  tickets.push_back(ticket);
  ++ticketNumber;
  hangerTicket = ticket;
  return ticket;
}

void TicketManager::removeTicket(const std::shared_ptr<Ticket>& ticket) {
  if (isDestroyed() || !ticket) return;
  if (hangerTicket.refersTo(ticket.get())) hangerTicket.reset();
  const auto at = std::find(tickets.begin(), tickets.end(), ticket);
  if (at == tickets.end()) return;
  // Keeps the ticket alive past the erase, so that it is already out of the list when its destroy
  // runs.
  const std::shared_ptr<Ticket> gone = *at;
  tickets.erase(at);
  gone->destroy();
  // A zoom row still open over no ticket could never be closed, and the station below it
  // would stay deaf to presses.
  if (tickets.empty() && gameObj->hud && gameObj->hud->isZoomMode) gameObj->hud->closeZoomTickets();
}

std::shared_ptr<Ticket> TicketManager::getNextTicket(int current, int direction) const {
  std::vector<int> open;
  for (const auto& t : tickets)
    if (!t->isOnTray) open.push_back(t->ticketNumber);
  const int next = nextTicketNumber(open, ticketNumber, current, direction);
  if (next == 0) return nullptr;
  for (const auto& t : tickets)
    if (t->ticketNumber == next) return t;
  return nullptr;
}

void TicketManager::updateManager() {
  if (isDestroyed()) return;
  // The size is read again on each turn, so the walk stays in range if an update shortens the
  // list.
  for (std::size_t i = 0; i < tickets.size(); ++i) tickets[i]->updateTicket();
}

void TicketManager::zoomTickets() {
  if (isDestroyed()) return;
  const int count = static_cast<int>(tickets.size());
  for (int i = 0; i < count; ++i) tickets[static_cast<std::size_t>(i)]->showZoom(i, count);
}

void TicketManager::stopZoomTickets() {
  if (isDestroyed()) return;
  for (const auto& t : tickets) t->hideZoom();
}

double TicketManager::getZoomWidth() const {
  double width = 0;
  // A ticket without a large bitmap still counts with its spacing.
  for (const auto& t : tickets) width += t->zoomSpacing + (t->largeBitmap ? t->largeBitmap->width() : 0);
  return width;
}

void TicketManager::onDestroy() {
  hangerTicket.reset();
  // Held while they go: a ticket's destroy may still ask this manager about itself.
  const std::vector<std::shared_ptr<Ticket>> all = tickets;
  for (const auto& t : all) t->destroy();
  tickets.clear();
}

}  // namespace ph
