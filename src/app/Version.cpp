// WIRE(app): placeholder so that the target has a source; delete once app/ has one of its own.
