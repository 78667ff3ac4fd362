// The order tickets of one day: issues them numbered 1, 2, ... as orders are taken, keeps
// them in the order they were made (so in ascending number), knows which one hangs, and
// removes a served one when its burger hands it back.
//
// Made by setupGame after the customer manager and before the HUD; updated every unpaused
// frame until the day is over, after the customers and before the take-order view. Numbers
// are never reused within a day, and a served ticket's rail slot stays empty.
//
// The burger hands its ticket back from its own destroy, which at the day's end comes after
// this manager's: removeTicket then does nothing (the manager is destroyed, the ticket with
// it, and a stale ticket is answered as gone).
#pragma once
#include <memory>
#include <vector>

#include "core/GameObject.h"
#include "core/Ref.h"

namespace ph {

class Customer;
class Ticket;

class TicketManager : public GameObject {
 public:
  // --- plain rule -------------------------------------------------------------------------
  // The ticket number the arrows hang next from `current` (0: none hangs) in `direction`
  // (1 next, -1 previous) among the open numbers (ascending); `highestIssued` is the last
  // number given out today. 0 when there is no other ticket to hang.
  static int nextTicketNumber(const std::vector<int>& open, int highestIssued, int current, int direction);

  // --- the manager ------------------------------------------------------------------------
  explicit TicketManager(GameModule& gameObj);

  std::vector<std::shared_ptr<Ticket>> tickets;
  Ref<Ticket> hangerTicket;
  int ticketNumber = 0;  // tickets issued today
  bool isDraggingTicket = false;

  void setupManager();
  // Issues the next ticket for that customer and hangs it; the one hanging so far slides off.
  std::shared_ptr<Ticket> addTicket(int customerType, Ref<Customer> customer = {});
  // Destroys a served ticket and drops it; closes the zoom row when it was the last.
  void removeTicket(const std::shared_ptr<Ticket>& ticket);
  // The ticket the arrows hang next, or nullptr (a ticket on a burger's tray is not open).
  std::shared_ptr<Ticket> getNextTicket(int current, int direction) const;
  bool outOfTickets() const { return tickets.empty(); }
  void updateManager();
  void zoomTickets();
  void stopZoomTickets();
  // The zoom row's width: every ticket's place, the one on a tray included.
  double getZoomWidth() const;

 protected:
  void onDestroy() override;
};

}  // namespace ph
